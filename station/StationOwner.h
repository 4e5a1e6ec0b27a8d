// The station's one owner: a lock that every command and every decode of the memory image holds,
// so that they run one at a time, and a thread of its own that runs the requests of threads that
// must not wait on the link (the window's), in the order they were asked, each answered on the
// thread that asked. Beside it, the workers: threads of their own for reads that let other
// requests in between their blocks.
#pragma once
#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

using StationTask = std::function<void()>;

// A lock taken in turn: a thread that asks for it gets it before any thread that asks later, so
// that a long read which takes it again for each block lets in every request asked meanwhile. The
// thread that holds it may take it again.
class CTurnLock {
public:
    void lock();
    void unlock();

private:
    std::mutex m_mutex;
    std::condition_variable m_turnChanged;
    unsigned long long m_nextTurn = 0;
    unsigned long long m_turn = 0;
    DWORD m_holder = 0;
    int m_depth = 0;
};
// Carries an answer to the thread that asked (a window posts it to itself) and takes it over;
// false when it cannot, and the answer is then dropped unrun.
using AnswerCarrier = std::function<bool(StationTask* answer)>;

class CStationOwner {
public:
    CStationOwner() = default;
    // Ends the thread (the command in progress ends at once, see Stop).
    ~CStationOwner();
    CStationOwner(const CStationOwner&) = delete;
    CStationOwner& operator=(const CStationOwner&) = delete;

    // Held by every command and decode; a thread may take it again while it holds it.
    CTurnLock& CommandLock() { return m_commandLock; }

    // Runs `work` on the owner's thread after every request asked before it, then hands `answer`
    // (when given) to `carrier`. The thread starts at the first request.
    void Ask(StationTask work, StationTask answer = {}, AnswerCarrier carrier = {});
    // Runs `work` on the owner's thread unless the same request waits there already (a repeated
    // request, such as a timed read, asked while the one before is still to run, is asked once); one
    // dropped unrun (Stop) is asked again the next time.
    void AskOnce(std::atomic<bool>& waiting, StationTask work);
    // The calling thread is the owner's.
    bool OnOwnerThread() const { return GetCurrentThreadId() == m_threadId.load(); }
    // Ends the thread after the request in progress (the caller has set the link's stop flag, which
    // ends its command at once); requests still waiting, and those asked meanwhile, are dropped unrun.
    // A later request starts a new thread. Nothing on the owner's thread itself.
    void Stop();

private:
    struct Request {
        StationTask work, answer;
        AnswerCarrier carrier;
    };
    static DWORD WINAPI ThreadMain(LPVOID parameter);
    void Run();

    CTurnLock m_commandLock;
    std::mutex m_queueLock;
    std::condition_variable m_queueChanged;
    std::deque<Request> m_requests;
    HANDLE m_thread = nullptr;
    std::atomic<DWORD> m_threadId{0};
    bool m_stopping = false;
};

// A worker thread (0: none).
using StationWorker = unsigned;

// The threads beside the owner's that use the station, each started here and waited for here, so
// that none outlives what it uses.
class CStationWorkers {
public:
    CStationWorkers() = default;
    ~CStationWorkers() { EndAll(); }
    CStationWorkers(const CStationWorkers&) = delete;
    CStationWorkers& operator=(const CStationWorkers&) = delete;

    // Runs `work` on a thread of its own; 0 when none could be started.
    StationWorker Start(StationTask work);
    // Waits until the worker has ended (nothing for a worker already ended).
    void End(StationWorker worker);
    // Waits until every worker has ended (the caller has told them to stop).
    void EndAll();

private:
    static DWORD WINAPI ThreadMain(LPVOID parameter);

    std::mutex m_lock;
    std::map<StationWorker, HANDLE> m_threads;
    StationWorker m_lastWorker = 0;
};

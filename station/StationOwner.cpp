// The station owner's thread and its queue of requests, and the workers beside it.
#include "station/StationOwner.h"

#include <memory>
#include <utility>

// A turn is drawn from m_nextTurn, and the thread waits until m_turn reaches it. If A holds turn 0
// while B draws 1 and C draws 2, A's unlock admits B, then C.
void CTurnLock::lock()
{
    const DWORD self = GetCurrentThreadId();
    std::unique_lock<std::mutex> turns(m_mutex);
    // The holder taking the lock again only deepens the count and draws no turn. m_holder is
    // cleared on the last unlock, so it matches only a thread that holds the lock.
    if (m_depth > 0 && m_holder == self) {
        ++m_depth;
        return;
    }
    const unsigned long long mine = m_nextTurn++;
    m_turnChanged.wait(turns, [this, mine] { return m_turn == mine; });
    m_holder = self;
    m_depth = 1;
}

void CTurnLock::unlock()
{
    std::lock_guard<std::mutex> turns(m_mutex);
    // Only the outermost unlock passes the turn on. Every waiter is woken because each waits for
    // its own turn number, and waking only one could leave the next turn's thread asleep.
    if (--m_depth > 0)
        return;
    m_holder = 0;
    ++m_turn;
    m_turnChanged.notify_all();
}

CStationOwner::~CStationOwner() { Stop(); }

void CStationOwner::Ask(StationTask work, StationTask answer, AnswerCarrier carrier)
{
    std::lock_guard<std::mutex> queue(m_queueLock);
    if (m_stopping)
        return;
    // The thread is started under the queue lock, and Run waits on this same lock, so it finds the
    // request pushed below.
    if (m_thread == nullptr) {
        m_thread = CreateThread(nullptr, 0, ThreadMain, this, 0, nullptr);
        if (m_thread == nullptr)
            return;   // no thread: the request is dropped, as after Stop
    }
    m_requests.push_back(Request{std::move(work), std::move(answer), std::move(carrier)});
    m_queueChanged.notify_one();
}

void CStationOwner::AskOnce(std::atomic<bool>& waiting, StationTask work)
{
    // A true previous value means the request still waits on the queue, so nothing more is asked.
    if (waiting.exchange(true))
        return;
    // The flag goes down when the request runs, and as well when it is dropped unrun (Stop): the
    // request is then asked again the next time.
    std::shared_ptr<std::atomic<bool>> asked(&waiting, [](std::atomic<bool>* flag) { *flag = false; });
    Ask([asked, work = std::move(work)]() mutable {
        asked.reset();
        work();
    });
}

void CStationOwner::Stop()
{
    if (OnOwnerThread())
        return;   // a request cannot wait for its own end
    HANDLE thread = nullptr;
    std::deque<Request> dropped;
    {
        std::lock_guard<std::mutex> queue(m_queueLock);
        m_stopping = true;
        dropped.swap(m_requests);
        thread = m_thread;
        m_thread = nullptr;
        m_queueChanged.notify_one();
    }
    // These are destroyed outside the queue lock; for an AskOnce request this lowers its flag.
    dropped.clear();   // their work, answers and carriers go unrun
    if (thread != nullptr) {
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
    // Ask returns early while m_stopping is up; clearing it and the thread id lets the next Ask
    // start a new thread, whose id OnOwnerThread will then match.
    std::lock_guard<std::mutex> queue(m_queueLock);
    m_requests.clear();
    m_threadId = 0;
    m_stopping = false;
}

DWORD WINAPI CStationOwner::ThreadMain(LPVOID parameter)
{
    static_cast<CStationOwner*>(parameter)->Run();
    return 0;
}

void CStationOwner::Run()
{
    m_threadId = GetCurrentThreadId();
    for (;;) {
        Request request;
        {
            std::unique_lock<std::mutex> queue(m_queueLock);
            m_queueChanged.wait(queue, [this] { return m_stopping || !m_requests.empty(); });
            // The flag is checked before taking a request, so once Stop has raised it no waiting
            // request runs.
            if (m_stopping)
                return;
            request = std::move(m_requests.front());
            m_requests.pop_front();
        }
        if (request.work)
            request.work();
        if (request.answer && request.carrier) {
            // The answer moves to the heap for the carrier: it is kept when the carrier returns
            // true, and otherwise the unique_ptr deletes it unrun.
            auto answer = std::make_unique<StationTask>(std::move(request.answer));
            if (request.carrier(answer.get()))
                answer.release();
        }
    }
}

// ---- workers ---------------------------------------------------------------------------------------

StationWorker CStationWorkers::Start(StationTask work)
{
    auto task = std::make_unique<StationTask>(std::move(work));
    const HANDLE thread = CreateThread(nullptr, 0, ThreadMain, task.get(), 0, nullptr);
    if (thread == nullptr)
        return 0;
    // The task is released only once the thread exists; if CreateThread fails, the unique_ptr
    // deletes the task unrun.
    task.release();   // the thread's now
    std::lock_guard<std::mutex> hold(m_lock);
    // Numbers skip 0 on wrap-around: from the largest unsigned value the first increment gives 0
    // and the second gives 1.
    const StationWorker worker = ++m_lastWorker != 0 ? m_lastWorker : ++m_lastWorker;
    m_threads[worker] = thread;
    return worker;
}

void CStationWorkers::End(StationWorker worker)
{
    HANDLE thread = nullptr;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        const auto found = m_threads.find(worker);
        if (found == m_threads.end())
            return;
        thread = found->second;
        m_threads.erase(found);
    }
    // The wait happens after the lock is released, so other workers can be started or ended
    // meanwhile.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

void CStationWorkers::EndAll()
{
    std::map<StationWorker, HANDLE> threads;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        threads.swap(m_threads);
    }
    for (const auto& worker : threads) {
        WaitForSingleObject(worker.second, INFINITE);
        CloseHandle(worker.second);
    }
}

DWORD WINAPI CStationWorkers::ThreadMain(LPVOID parameter)
{
    std::unique_ptr<StationTask> work(static_cast<StationTask*>(parameter));
    (*work)();
    return 0;
}

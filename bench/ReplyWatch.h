// The window's answers as a user feels them: WM_NULL sent to a window again and again from a thread
// of its own, each reply's wait kept with its start.
#pragma once
#include "bench/BenchClock.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class ReplyWatch {
public:
    explicit ReplyWatch(HWND window) : m_window(window), m_thread([this] { Run(); }) {}
    ~ReplyWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    // The longest wait for a reply among the sends that were waiting at some moment from `from` on.
    double LongestWaitSince(double from)
    {
        const std::vector<Wait> waits = LongestWaitsSince(from, 1);
        return waits.empty() ? 0 : waits.front().length;
    }
    // The `count` longest of those waits, longest first, each with its start after `from`.
    struct Wait {
        double length, after;
    };
    std::vector<Wait> LongestWaitsSince(double from, size_t count)
    {
        std::vector<Wait> waits;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const Span& s : m_spans)
                if (s.end >= from)
                    waits.push_back({s.end - std::max(s.start, from), std::max(s.start, from) - from});
        }
        std::sort(waits.begin(), waits.end(), [](const Wait& a, const Wait& b) { return a.length > b.length; });
        waits.resize(std::min(waits.size(), count));
        return waits;
    }

private:
    struct Span {
        double start, end;
    };
    void Run()
    {
        while (!m_stop) {
            const double start = NowMs();
            DWORD_PTR result = 0;
            ::SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
            const double end = NowMs();
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_spans.push_back({start, end});
            }
            ::Sleep(1);
        }
    }
    HWND m_window;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<Span> m_spans;
    std::thread m_thread;
};


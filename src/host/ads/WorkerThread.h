#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// A thread that runs tasks in the order in which they were posted. Those still waiting at its end are dropped.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();

    void Post(std::function<void()> task);

private:
    /// Empty when the thread is to end.
    std::function<void()> WaitForTask();

    std::mutex _Mutex;
    std::condition_variable _Changed;
    std::deque<std::function<void()>> _Tasks;
    bool _IsEnding = false;
    std::thread _Thread;
};

#include "plugin/AsMessageThread.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <mutex>

namespace
{
// Held while a thread borrows the role, so a hand-back cannot take it away
// in the middle of a change.
std::mutex borrowing;

constexpr int handBackPatienceMs = 1000;

// The thread running the message loop takes the role back. The caller waits
// for it, so the next borrower finds the role where it belongs, unless the
// loop does not get to it in time (a host keeping it busy or waiting on the
// caller); it then takes the role back whenever it does.
void handBack()
{
    auto handedBack = std::make_shared<juce::WaitableEvent>();
    juce::MessageManager::callAsync ([handedBack]
                                     {
                                         const std::unique_lock<std::mutex> lock (borrowing, std::try_to_lock);
                                         if (lock.owns_lock())
                                             juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
                                         handedBack->signal(); });
    handedBack->wait (handBackPatienceMs);
}
} // namespace

void runAsMessageThread (const std::function<void()>& change)
{
    auto* messages = juce::MessageManager::getInstanceWithoutCreating();
    if (messages == nullptr || messages->isThisTheMessageThread())
    {
        change();
        return;
    }

    {
        const std::lock_guard<std::mutex> lock (borrowing);
        messages->setCurrentThreadAsMessageThread();
        change();
    }
    handBack();
}

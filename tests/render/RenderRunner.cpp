/*
 * Starts the renderer with posix_spawn, waits for it and gathers its exit code, peak memory and
 * output. The output passes through files in the log folder that each start truncates, so a child
 * must be finished before the same runner starts another. A terminal run sends stderr to a
 * pseudo-terminal instead and reads it before waiting. Variables set on the runner are merged into
 * a copy of the environment at each spawn, so the test's own stays as it is.
 */
#include "RenderRunner.h"

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// The test's own environment with the given variables replaced or added.
std::vector<std::string> environmentWith (const juce::StringPairArray& changes)
{
    std::vector<std::string> result;
    // Entries read NAME=value. Those about to be changed are left out here, so the child does not
    // get two entries for one name.
    for (auto** entry = environ; *entry != nullptr; ++entry)
        if (! changes.containsKey (juce::String::fromUTF8 (*entry).upToFirstOccurrenceOf ("=", false, false)))
            result.emplace_back (*entry);
    for (const auto& name : changes.getAllKeys())
        result.push_back ((name + "=" + changes[name]).toStdString());
    return result;
}

std::vector<std::string> utf8 (const juce::StringArray& arguments)
{
    std::vector<std::string> result;
    for (const auto& argument : arguments)
        result.push_back (argument.toStdString());
    return result;
}

// The pointers lead into the strings themselves, so the vector must outlive them unchanged. The
// closing null marks the end of the list for posix_spawn.
std::vector<char*> pointersTo (std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (auto& s : strings)
        pointers.push_back (s.data());
    pointers.push_back (nullptr);
    return pointers;
}
} // namespace

RenderRunner::RenderRunner (juce::File logFolder, juce::File configHome)
    : logs (std::move (logFolder)),
      config (std::move (configHome))
{
    logs.createDirectory();
    config.createDirectory();
    setEnvironmentVariable ("XDG_CONFIG_HOME", config.getFullPathName());
}

void RenderRunner::setEnvironmentVariable (const juce::String& name, const juce::String& value)
{
    environmentChanges.set (name, value);
}

juce::File RenderRunner::executable()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("SORVANE_RENDER", {}));
}

pid_t RenderRunner::start (const juce::StringArray& arguments) { return spawn (utf8 (arguments), -1); }

pid_t RenderRunner::spawn (const std::vector<std::string>& arguments, int terminal)
{
    std::vector<std::string> argv { executable().getFullPathName().toStdString() };
    argv.insert (argv.end(), arguments.begin(), arguments.end());
    auto environment = environmentWith (environmentChanges);

    const auto out = logs.getChildFile ("stdout.txt").getFullPathName();
    const auto err = logs.getChildFile ("stderr.txt").getFullPathName();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, out.toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (terminal >= 0)
        posix_spawn_file_actions_adddup2 (&actions, terminal, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, err.toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    pid_t child = -1;
    // Both pointer arrays are temporaries that live until the call returns. posix_spawn returns an
    // error number rather than setting errno, so 0 means started.
    const auto started = posix_spawn (&child, argv[0].c_str(), &actions, nullptr, pointersTo (argv).data(), pointersTo (environment).data());
    posix_spawn_file_actions_destroy (&actions);
    return started == 0 ? child : -1;
}

RenderRun RenderRunner::runOnTerminal (const juce::StringArray& arguments)
{
    int controller = -1, terminal = -1;
    if (openpty (&controller, &terminal, nullptr, nullptr, nullptr) != 0)
        return {};

    logs.getChildFile ("stderr.txt").replaceWithText ({});
    const auto child = spawn (utf8 (arguments), terminal);
    // Once this copy is closed only the child holds the terminal, so the read below ends when the
    // child exits. On Linux that end arrives as an error, not as 0, and the loop stops on either.
    close (terminal);

    // Read while the child writes: a full terminal buffer would block it.
    juce::MemoryOutputStream written;
    char chunk[4096];
    for (ssize_t n; (n = read (controller, chunk, sizeof (chunk))) > 0;)
        written.write (chunk, (size_t) n);
    close (controller);

    auto result = finish (child);
    result.standardError = written.toString();
    return result;
}

RenderRun RenderRunner::finish (pid_t child)
{
    RenderRun result;
    // A child that did not start keeps the exit code -1 and empty output, so log files of an
    // earlier run are not taken for its own.
    if (child < 0)
        return result;

    int status = 0;
    rusage usage {};
    if (wait4 (child, &status, 0, &usage) == child)
    {
        // Follows the shell's convention for a child ended by a signal: SIGKILL, number 9, gives
        // 137. A child that catches SIGINT and exits with 130 looks the same as one killed by it.
        result.exitCode = WIFEXITED (status) ? WEXITSTATUS (status) : 128 + WTERMSIG (status);
        // Linux gives ru_maxrss in kilobytes, and wait4 reports it for this child alone.
        result.peakMemoryKb = usage.ru_maxrss;
    }
    result.standardOutput = logs.getChildFile ("stdout.txt").loadFileAsString();
    result.standardError = logs.getChildFile ("stderr.txt").loadFileAsString();
    return result;
}

RenderRun RenderRunner::run (const juce::StringArray& arguments) { return finish (start (arguments)); }

RenderRun RenderRunner::runBytes (const std::vector<std::string>& arguments) { return finish (spawn (arguments, -1)); }

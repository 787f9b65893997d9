// The log: plain lines without level or time.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

/// Belongs to the app's thread; other threads report through the Inbox.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// Prints to standard output, flushing every line.
    Log();
    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    template <typename... Values>
    void operator()(fmt::format_string<Values...> format, Values&&... values) const {
        sink_(fmt::format(format, std::forward<Values>(values)...));
    }

private:
    Sink sink_;
};

} // namespace engine

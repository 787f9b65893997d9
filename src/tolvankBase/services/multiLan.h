// The app's own few messages, which follow the language of the device and not the child's settings.
#pragma once

#include "engine/base/log.h"
#include "engine/device.h"
#include "tolvankBase/services/design.h"

namespace tolvank {

enum class Message { exit, noWifi, quillomar_name, download_1, download_2, alert_exit, alert_lastPage, alert_record };

/// The nearest of the four to a locale's language code; English for any other.
Language languageOfDevice(std::string_view deviceLanguage);

/// Logs that the code had to be replaced, unless it is one of those listed.
void noteUnlistedLanguage(std::string_view deviceLanguage, std::initializer_list<std::string_view> listed,
                          const Log& log);

class MultiLan {
public:
    /// The simulator always speaks Korean.
    MultiLan(const Device& device, const Log& log);

    Language deviceLan() const { return deviceLan_; }
    std::string move(Message key) const;

private:
    Language deviceLan_;
};

} // namespace tolvank

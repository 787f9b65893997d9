/*
 * Walks a parsed JSON file without ever throwing its reader off course. Each field holds a pointer
 * to its value, null if absent, its path for messages, and a pointer to one fault text shared by
 * the whole file. `readDescription` owns that text and the JSON, so fields must not outlive the
 * call to `read`. An empty fault at the end means success.
 */
#include "engine/animation/field.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr std::uintmax_t largestFile = std::uintmax_t{256} * 1024;
constexpr std::size_t longestName = 200;

bool isName(std::string_view text) {
    // Taken as unsigned, because bytes above 127, as in UTF-8 letters, could otherwise be negative
    // and count as control characters.
    return !text.empty() && text.size() <= longestName &&
           std::ranges::none_of(text, [](unsigned char sign) { return sign < ' '; });
}

} // namespace

bool Field::isList() const {
    return value_ && value_->is_array();
}

Field Field::operator[](std::string_view key) const {
    // `contains` is false for anything but an object, so asking a number for a member gives an
    // absent field.
    const Json* member = value_ && value_->contains(key) ? &value_->at(key) : nullptr;
    return {member, fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", key), *fault_};
}

void Field::refuse(std::string_view reason) const {
    // Later faults are often consequences of the first, so they do not replace it.
    if (fault_->empty())
        *fault_ = fmt::format("{} {}", path_.empty() ? "it" : path_, reason);
}

const Field& Field::required() const {
    if (!value_)
        refuse("is missing");
    return *this;
}

void Field::allow(std::initializer_list<std::string_view> keys) const {
    // An object with more than twice as many fields as there are known keys is refused whole,
    // before its keys are compared.
    for (const auto& [key, member] : members(2 * keys.size()))
        if (std::ranges::find(keys, key) == keys.end())
            member.refuse("is not a known field");
}

float Field::number(Limits limits, float ifAbsent) const {
    // Compared as double, before narrowing could round a value onto a limit.
    if (value_ && value_->is_number())
        if (const auto number = value_->get<double>(); number >= limits.least && number <= limits.most)
            return static_cast<float>(number);
    if (value_)
        refuse(fmt::format("must be a number from {} to {}", limits.least, limits.most));
    // Also the result after a refusal. The default is clamped too: 0 with limits from 1 to 512
    // gives 1.
    return std::clamp(ifAbsent, limits.least, limits.most);
}

std::string Field::name() const {
    if (value_ && value_->is_string() && isName(value_->get_ref<const std::string&>()))
        return value_->get<std::string>();
    if (value_)
        refuse("must be a short line of text");
    return {};
}

std::string Field::fileName() const {
    auto text = name();
    // Two dots count anywhere, so "a..b.png" is refused as well. The text is still returned, and
    // the fault rejects the file.
    if (text.starts_with('/') || text.find("..") != std::string::npos)
        refuse("must not lead out of its folder");
    return text;
}

std::vector<Field> Field::items(std::size_t most) const {
    std::vector<Field> result;
    if (isList() && value_->size() <= most)
        for (const auto& item : *value_)
            result.emplace_back(&item, fmt::format("{}[{}]", path_, result.size()), *fault_);
    else if (value_)
        refuse(fmt::format("must be a list of at most {} entries", most));
    return result;
}

std::vector<std::pair<std::string, Field>> Field::members(std::size_t most) const {
    std::vector<std::pair<std::string, Field>> result;
    if (value_ && value_->is_object() && value_->size() <= most) {
        for (const auto& member : value_->items()) {
            if (isName(member.key()))
                result.emplace_back(member.key(), (*this)[member.key()]);
            else
                refuse("has a key that is not a short line of text");
        }
    } else if (value_) {
        refuse(fmt::format("must be an object of at most {} fields", most));
    }
    return result;
}

bool readDescription(const Files& files, const File& file, const Log& log,
                     const std::function<void(const Field&)>& read) {
    std::string fault;
    std::error_code unknownSize;
    // On an error file_size returns the largest number there is, so the error code must be tested
    // too, or a missing file would be called too large. `readJson` then deals with it and has the
    // log.
    if (std::filesystem::file_size(files.path(file), unknownSize) > largestFile && !unknownSize)
        fault = "it is too large";
    else if (const auto content = readJson(files, file, log))
        read({&*content, "", fault});
    else
        return false;

    if (!fault.empty())
        log("Cannot read {}: {}", file.name, fault);
    return fault.empty();
}

} // namespace engine

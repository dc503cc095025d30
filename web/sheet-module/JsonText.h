// A JSON text written field by field: how the worksheet module's doors hand
// the page what plain handed strings cannot carry, such as lists of lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class JsonText {
public:
    JsonText &BeginObject() { return Open('{'); }
    JsonText &EndObject() { return Close('}'); }
    JsonText &BeginArray() { return Open('['); }
    JsonText &EndArray() { return Close(']'); }

    // The name of the next value in an object.
    JsonText &Key(std::string_view name)
    {
        String(name);
        text_ += ':';
        afterKey_ = true;
        return *this;
    }

    JsonText &String(std::string_view value)
    {
        Separate();
        text_ += '"';
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (byte < 0x20) {
                constexpr std::string_view Hex = "0123456789abcdef";
                text_.append("\\u00").append(1, Hex[byte >> 4]).append(1, Hex[byte & 0xF]);
            } else {
                text_ += c; // UTF-8 passes through as it is
            }
        }
        text_ += '"';
        return *this;
    }

    JsonText &Number(std::int64_t value)
    {
        Separate();
        text_ += std::to_string(value);
        return *this;
    }

    JsonText &Bool(bool value)
    {
        Separate();
        text_ += value ? "true" : "false";
        return *this;
    }

    JsonText &Null()
    {
        Separate();
        text_ += "null";
        return *this;
    }

    const std::string &Text() const { return text_; }

private:
    JsonText &Open(char bracket)
    {
        Separate();
        text_ += bracket;
        first_ = true;
        return *this;
    }

    JsonText &Close(char bracket)
    {
        text_ += bracket;
        first_ = false;
        return *this;
    }

    // A comma before every value but the first of its object or array, and
    // none between a key and its value.
    void Separate()
    {
        if (afterKey_)
            afterKey_ = false;
        else if (!first_)
            text_ += ',';
        first_ = false;
    }

    std::string text_;
    bool first_ = true;
    bool afterKey_ = false;
};

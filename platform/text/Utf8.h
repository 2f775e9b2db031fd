#pragma once
// UTF-8 to code points and back; malformed bytes decode to U+FFFD one byte at a time.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CodePoint {
    char32_t cp;
    uint32_t offset;  // byte offset of its first byte
    uint32_t length;  // bytes
};

std::vector<CodePoint> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace platform

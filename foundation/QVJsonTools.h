#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace QVSdk {

// JSON of plain records whose field names are the keys (records list their fields with Fields(v), see
// platform/json/Json.h). Arrays travel wrapped as {"Items":[...]}. Malformed text throws platform::JsonError.
class QVJsonTools {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        template <class V>
        void Fields(V& v) {
            v("Items", Items);
        }
    };

    template <class T>
    static std::string ToJson(const T& obj) {
        return platform::WriteJson(obj);
    }
    template <class T>
    static T FromJson(std::string_view json) {
        return platform::ReadJson<T>(json);
    }
    // A bare array text made into the wrapper object.
    static std::string FixJson(std::string_view value) { return "{\"Items\":" + std::string(value) + "}"; }
    template <class T>
    static std::vector<T> ArrayFromJson(std::string_view json) {
        return platform::ReadJson<Wrapper<T>>(json).Items;
    }
    template <class T>
    static std::string ArrayToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return platform::WriteJson(Wrapper<T>{array}, prettyPrint ? 4 : -1);
    }
};

}  // namespace QVSdk

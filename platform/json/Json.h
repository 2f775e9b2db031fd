/*
 * Converts C++ values to ordered JSON and back, choosing the treatment at compile time from the
 * shape of the type: record, map, sequence, optional, integer, or whatever the library converts
 * itself. A record's Fields serves both directions: it is called with a Writer or a Reader, which
 * recurses into ToValue or FromValue for each field. Reading fills the value in place, so an
 * exception part way leaves the earlier fields already changed.
 */
#pragma once
// JSON for plain records whose field names are the keys. A record lists its fields once:
//
//   struct Row { int Id = 0; std::string Code; std::vector<int> Cards;
//                template <class V> void Fields(V& v) { v("Id", Id); v("Code", Code); v("Cards", Cards); } };
//
// Reading keeps a field's default when its key is missing and ignores unknown keys; malformed text, or a
// value of the wrong kind, throws platform::JsonError. An integer field reads a number beyond its range as
// the nearest end of the range (a fraction is cut off).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

using Json = nlohmann::ordered_json;

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace json_detail {
template <class T, class = void>
struct HasFields : std::false_type {};
struct Probe {
    template <class U>
    void operator()(const char*, U&) {}
};
// True when T has a Fields that accepts a visitor. Probe stands in for that visitor in the test
// and is not run.
template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<Probe&>()))>>
    : std::true_type {};

// Declared ahead for Writer and Reader: with a built-in field type such as int, argument-dependent
// lookup would not find the later definitions.
template <class T>
Json ToValue(const T& value);
template <class T>
void FromValue(const Json& j, T& value);

struct Writer {
    Json* out;
    template <class U>
    void operator()(const char* name, const U& field) {
        (*out)[name] = ToValue(field);
    }
};
struct Reader {
    const Json* in;
    template <class U>
    void operator()(const char* name, U& field) {
        auto it = in->find(name);
        // A null counts as a missing key, so even an optional field keeps what it held instead of
        // being reset.
        if (it == in->end() || it->is_null()) return;
        FromValue(*it, field);
    }
};

template <class T>
Json ToValue(const T& value) {
    if constexpr (HasFields<T>::value) {
        Json j = Json::object();
        Writer w{&j};
        // Fields is not const because reading shares it; Writer itself takes each field by const
        // reference.
        const_cast<T&>(value).Fields(w);
        return j;
    } else if constexpr (requires {
                             typename T::value_type;
                             value.begin();
                         } &&
                         !std::is_same_v<T, std::string>) {
        // Maps become objects and other containers arrays. Strings are kept out of this branch, or
        // they would be written as arrays of characters.
        if constexpr (requires { typename T::mapped_type; }) {
            Json j = Json::object();
            for (auto& [k, v] : value) j[k] = ToValue(v);
            return j;
        } else {
            Json j = Json::array();
            for (auto& v : value) j.push_back(ToValue(v));
            return j;
        }
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        // An empty optional in a record is written as an explicit null, so its key still appears.
        return value ? ToValue(*value) : Json(nullptr);
    } else {
        return Json(value);
    }
}

template <class T>
void FromValue(const Json& j, T& value) {
    if constexpr (HasFields<T>::value) {
        if (!j.is_object()) throw JsonError("expected an object");
        Reader r{&j};
        value.Fields(r);
    } else if constexpr (requires {
                             typename T::value_type;
                             value.begin();
                         } &&
                         !std::is_same_v<T, std::string>) {
        if constexpr (requires { typename T::mapped_type; }) {
            if (!j.is_object()) throw JsonError("expected an object");
            // Cleared first, so old entries do not mix with the ones read.
            value.clear();
            for (auto& [k, v] : j.items()) FromValue(v, value[k]);
        } else {
            if (!j.is_array()) throw JsonError("expected an array");
            value.clear();
            for (auto& v : j) {
                // A fresh item for each element, so keys missing from one record give defaults and
                // not its neighbour's values.
                typename T::value_type item{};
                FromValue(v, item);
                value.push_back(std::move(item));
            }
        }
    } else if constexpr (requires {
                             value.has_value();
                             value.emplace();
                         }) {
        // Reached for a null at the top level or inside an array or map; Reader stops a null field
        // earlier.
        if (j.is_null()) {
            value.reset();
        } else {
            FromValue(j, value.emplace());
        }
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // A stored number beyond the field's range reads as the nearest end of it, never wrapped round.
        using Limits = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            // For a uint8_t field, 300 is above 255 and reads as 255.
            const auto n = j.get<uint64_t>();
            value = n > static_cast<uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(n);
        } else if (j.is_number_integer()) {
            const auto n = j.get<int64_t>();
            // The low end is tested first: -200 in an int8_t gives -128. Raising n to 0 before the
            // unsigned comparison matters for the rest, since -1 would otherwise become a huge
            // number and read as 127.
            value = n < static_cast<int64_t>(Limits::min()) ? Limits::min()
                    : static_cast<uint64_t>(std::max<int64_t>(n, 0)) > static_cast<uint64_t>(Limits::max())
                        ? Limits::max()
                        : static_cast<T>(n);
        } else if (j.is_number_float()) {
            const double n = j.get<double>();
            // The range is checked before the cast, because casting a double that does not fit is
            // undefined: 2.9 gives 2, and 1e30 in a 32-bit int gives 2147483647. The negated tests
            // also send NaN to the low end.
            value = !(n > static_cast<double>(Limits::min()))   ? Limits::min()
                    : !(n < static_cast<double>(Limits::max())) ? Limits::max()
                                                                : static_cast<T>(n);
        } else {
            try {
                // A null element in a list of integers ends up here and throws, unlike a null
                // record field.
                value = j.get<T>();
            } catch (const nlohmann::json::exception& e) {
                throw JsonError(e.what());
            }
        }
    } else {
        try {
            value = j.get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw JsonError(e.what());
        }
    }
}
}  // namespace json_detail

inline Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // The library's exception is rethrown as JsonError, so callers have one type to catch.
        throw JsonError(e.what());
    }
}

template <class T>
Json ToJson(const T& value) {
    return json_detail::ToValue(value);
}
template <class T>
void FromJson(const Json& j, T& value) {
    json_detail::FromValue(j, value);
}
template <class T>
std::string WriteJson(const T& value, int indent = -1) {
    // An indent of -1 gives one compact line. A string that is not valid UTF-8 makes dump throw
    // the library's own exception, not JsonError.
    return ToJson(value).dump(indent);
}
template <class T>
void ReadJson(std::string_view text, T& value) {
    FromJson(ParseJson(text), value);
}
template <class T>
T ReadJson(std::string_view text) {
    T value{};
    ReadJson(text, value);
    return value;
}

}  // namespace platform

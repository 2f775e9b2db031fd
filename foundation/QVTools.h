#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace QVSdk {

// The names of an enumeration for QVTools::ParseEnum; specialise it beside the enumeration:
//   template <> struct QVSdk::EnumNames<Tervalo::GameState> {
//       static constexpr std::array<std::pair<std::string_view, Tervalo::GameState>, 4> items{{...}};
//   };
template <class T>
struct EnumNames;

// Small shared helpers.
class QVTools {
public:
    // Seconds as "mm:ss" within an hour either way, else "hh:mm:ss" with as many hour digits as needed.
    static std::string TimeString(int time);
    // Whole seconds since 1970-01-01 00:00 UTC; 64-bit, so it runs past 2038.
    static int64_t UnixTimestamp(
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

    // Text files are UTF-8 both ways (a byte-order mark on reading is dropped, none is written).
    // An empty path gives nothing / does nothing; file-system failures throw
    // std::filesystem::filesystem_error.
    static std::optional<std::string> LoadTextFile(const std::filesystem::path& path);
    static void WriteTextFile(const std::filesystem::path& path, std::string_view content);
    // Copies over dest; true when the copy itself succeeded. A missing source answers false with a debug
    // line; other failures throw.
    static bool CopyFile(const std::filesystem::path& fileName, const std::filesystem::path& dest);

    // The smallest value; an empty list throws std::out_of_range.
    static int MinAtIntList(std::span<const int> list);

    // Sends the app to the background without ending it. The host side is set with SetMoveToBack.
    static void OnAndroidMoveToBack();
    static void SetMoveToBack(std::function<void()> moveToBack);

    // The pointer input's drag threshold: the screen density in dots per inch / 10, rounded up. The density
    // and the input system come from the screen layer, wired in with SetScreenInput.
    static void SetThreshold();
    static int ThresholdForDpi(float dpi);
    static void SetScreenInput(std::function<float()> screenDpi, std::function<void(int)> setDragThreshold);

    static bool IsiPad() { return false; }

    // The component T of an active scene object carrying tag; nullptr when there is none.
    template <class T>
    static T* GetComponentWithTag(std::string_view tag) {
        platform::SceneObject* object = platform::World::Instance().FindWithTag(tag);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The value of T named value, ignoring letter case; an unknown name throws std::invalid_argument.
    template <class T>
    static T ParseEnum(std::string_view value) {
        for (const auto& [name, item] : EnumNames<T>::items)
            if (EqualsIgnoreCase(name, value)) return item;
        throw std::invalid_argument("Requested value '" + std::string(value) + "' was not found.");
    }

private:
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace QVSdk

/*
 * Gathers unrelated helpers for time text, whole-file reading and writing, integer lists, name
 * comparison and calls into the host. The host calls go through callbacks kept in one shared set,
 * which other code fills through the two setters; until then the calls do nothing. File failures
 * leave as exceptions that carry the system's error code where there is one.
 */
#include "foundation/QVTools.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/QVLog.h"
#include "foundation/TextFormat.h"

namespace QVSdk {
namespace {
struct HostHooks {
    std::function<void()> moveToBack;
    std::function<float()> screenDpi;
    std::function<void(int)> setDragThreshold;
};
// The set is built on first use, so a setter may run during static initialisation of another
// source file.
HostHooks& hooks() {
    static HostHooks h;
    return h;
}

// Reads errno, so callers clear it before opening the file; a stale code would otherwise be
// reported. When the stream failed without setting one, EIO stands in.
[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path) {
    throw std::filesystem::filesystem_error(what, path,
                                            std::error_code(errno ? errno : EIO, std::generic_category()));
}
}  // namespace

std::string QVTools::TimeString(int time) {
    if (time == 0) return "00:00";
    if (time > -3600 && time < 3600)
        return Tervalo::TextFormat::Format("{0:d2}:{1:d2}", time / 60, time % 60);
    // For 3725 seconds, hours is 1 and rest is 125, which gives "01:02:05". 3600 is the first
    // value to take this form, as "01:00:00".
    const int hours = time / 3600;
    const int rest = time % 3600;
    return Tervalo::TextFormat::Format("{0:d2}:{1:d2}:{2:d2}", hours, rest / 60, rest % 60);
}

int64_t QVTools::UnixTimestamp(std::chrono::system_clock::time_point now) {
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

std::optional<std::string> QVTools::LoadTextFile(const std::filesystem::path& path) {
    if (path.empty()) return std::nullopt;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) ThrowFileError("cannot read text file", path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) ThrowFileError("cannot read text file", path);
    // Drops the three bytes of the UTF-8 mark, so callers see the first real character at index 0.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void QVTools::WriteTextFile(const std::filesystem::path& path, std::string_view content) {
    if (path.empty()) return;
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) ThrowFileError("cannot write text file", path);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffer, so a write error that shows up only then, such as a full disk,
    // still reaches the test below.
    out.close();
    if (!out) ThrowFileError("cannot write text file", path);
}

bool QVTools::CopyFile(const std::filesystem::path& fileName, const std::filesystem::path& dest) {
    if (!std::filesystem::exists(fileName)) {
        QVLog::Debug("file not exists srcFilename : " + fileName.string());
        return false;
    }
    // The answer is the copy's own result: a destination left over from before proves nothing.
    std::filesystem::copy_file(fileName, dest, std::filesystem::copy_options::overwrite_existing);
    QVLog::Debug("Copy Success ! " + dest.string());
    return true;
}

int QVTools::MinAtIntList(std::span<const int> list) {
    if (list.empty()) throw std::out_of_range("MinAtIntList: empty list");
    return *std::min_element(list.begin(), list.end());
}

void QVTools::OnAndroidMoveToBack() {
    if (hooks().moveToBack) hooks().moveToBack();
}

void QVTools::SetMoveToBack(std::function<void()> moveToBack) {
    hooks().moveToBack = std::move(moveToBack);
}

int QVTools::ThresholdForDpi(float dpi) {
    // A density of 326 gives 32.6 and so 33; any positive density gives at least 1.
    return static_cast<int>(std::ceil(dpi / 10.0f));
}

void QVTools::SetThreshold() {
    auto& h = hooks();
    // Both callbacks are needed, one to read the density and one to receive the result.
    if (!h.screenDpi || !h.setDragThreshold) return;
    h.setDragThreshold(ThresholdForDpi(h.screenDpi()));
}

void QVTools::SetScreenInput(std::function<float()> screenDpi, std::function<void(int)> setDragThreshold) {
    hooks().screenDpi = std::move(screenDpi);
    hooks().setDragThreshold = std::move(setDragThreshold);
}

bool QVTools::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Folds the letters A to Z only, whatever the locale; other bytes must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The size test must come first, because std::equal reads as many characters from b as a
    // holds.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace QVSdk

#pragma once
// A count of the changes to anything that draws, so that a frame where nothing changed is neither built nor
// drawn. Setters of layout rectangles, pictures, texts, active and enabled flags, the hierarchy and the
// screen count a change themselves; plain public fields (a colour, a canvas group's alpha, a font size)
// are compared once per frame through Watched.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class DrawState {
public:
    static uint64_t serial() { return serial_; }
    static void Changed() { ++serial_; }
    // Asks every watched object whether its plain fields changed; counts one change when any did.
    static void Poll();

    // An object whose drawing depends on plain fields; registered for its whole life.
    class Watched {
    public:
        Watched();
        virtual ~Watched();
        Watched(const Watched&) = delete;
        Watched& operator=(const Watched&) = delete;
        // True when the fields that draw differ from those seen by the last call, which it remembers.
        virtual bool DrawFieldsChanged() = 0;

    private:
        friend class DrawState;
        size_t slot_ = 0;
    };

private:
    static std::vector<Watched*>& Registry();
    static inline uint64_t serial_ = 1;
};

}  // namespace platform

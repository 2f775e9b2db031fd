#pragma once
// Immediate-mode drawing: components deriving from GuiDrawer get OnGUI once per drawn frame and draw
// labels there, in screen pixels with the origin at the upper left, above every canvas.
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace platform {

class FrameList;

struct GuiDrawer {
    GuiDrawer() { ++count_; }
    GuiDrawer(const GuiDrawer&) { ++count_; }
    GuiDrawer& operator=(const GuiDrawer&) = default;
    virtual ~GuiDrawer() { --count_; }
    virtual void OnGUI() = 0;
    // Live drawers: while there is one, every frame is built (its labels may change at any time).
    static int count() { return count_; }

private:
    static inline int count_ = 0;
};

class Gui {
public:
    // A label wrapped at the area's width, valid for the current pass only.
    static void Label(Rect area, const std::string& text, int fontSize = 14, Color color = Color::White(),
                      TextAnchor alignment = TextAnchor::UpperLeft);
    // The drawing layer runs the pass: every active GuiDrawer, then its labels into the frame.
    static void RunPass(FrameList& frame);
    static void ClearCache();
};

// A label drawn every frame by the immediate-mode pass.
class ImmediateLabel : public Component, public GuiDrawer {
public:
    std::string TypeName() const override { return "ImmediateLabel"; }
    Rect area{0, 0, 200, 40};
    std::string text;
    int fontSize = 14;
    Color color = Color::White();
    void OnGUI() override { Gui::Label(area, text, fontSize, color); }
};

}  // namespace platform

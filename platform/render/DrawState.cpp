#include "platform/render/DrawState.h"

namespace platform {

std::vector<DrawState::Watched*>& DrawState::Registry() {
    // Never destroyed: watched objects held by caches that outlive this file's statics still leave it.
    static auto* list = new std::vector<Watched*>();
    return *list;
}

DrawState::Watched::Watched() {
    auto& list = Registry();
    slot_ = list.size();
    list.push_back(this);
    Changed();
}

DrawState::Watched::~Watched() {
    auto& list = Registry();
    list[slot_] = list.back();
    list[slot_]->slot_ = slot_;
    list.pop_back();
    Changed();
}

void DrawState::Poll() {
    bool changed = false;
    // Every object is asked, so each remembers its fields as they are now.
    for (Watched* w : Registry()) changed = w->DrawFieldsChanged() || changed;
    if (changed) Changed();
}

}  // namespace platform

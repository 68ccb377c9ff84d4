#include "framework/Sound2D.h"

#include "engine/core/Ref.h"

namespace {
engine::Ref<Sound2D>& Live() {
    static engine::Ref<Sound2D> live;
    return live;
}
}  // namespace

Sound2D* Sound2D::instance() { return Live().get(); }
void Sound2D::Awake() { Live() = this; }
void Sound2D::OnDestroy() {
    if (Live().get() == this) Live() = nullptr;
}

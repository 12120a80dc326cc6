/*
 * Opens the speaker if the app's options ask for sound, and has each audio phase update the listed
 * sources. Without a speaker no handler is registered, so `Update` need not check for one.
 */
#include "engine/audio/Mixer.h"

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"

namespace saltpaw {

Mixer::Mixer() {
    App& app = App::Current();
    if (app.Options().sound) _speaker = Speaker::Open();
    if (!_speaker) return;
    app.OnPhase(FramePhase::Audio, {this, &Mixer::Update});
    app.OnPhase(FramePhase::FocusOrPause, [this] { _speaker->SetPaused(App::Current().IsPaused()); });
}

void Mixer::Update() {
    if (App::Current().IsPaused()) return;
    _sounding.ForEach([this](AudioSource& source) { source.Sound(*_speaker); });
}

}  // namespace saltpaw

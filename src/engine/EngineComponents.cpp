#include "engine/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sunlight.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/BoxCollider.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

void RegisterEngineComponents() {
    using ComponentRegistry::Add;

    Add<Animation>("Animation");
    Add<AudioSource>("AudioSource");
    Add<BoxCollider>("BoxCollider");
    Add<Camera>("Camera");
    Add<LineRenderer>("LineRenderer");
    Add<MeshRenderer>("MeshRenderer");
    Add<ParticleSystem>("ParticleSystem");
    Add<Sunlight>("Sunlight");

    Add<UI::Button>("Button");
    Add<UI::Canvas>("Canvas");
    Add<UI::HorizontalLayout>("HorizontalLayout");
    Add<UI::Image>("Image");
    Add<UI::InputField>("InputField");
    Add<UI::RectTransform>("RectTransform");
    Add<UI::ScrollView>("ScrollView");
    Add<UI::Slider>("Slider");
    Add<UI::Text>("Text");
    Add<UI::Toggle>("Toggle");
    Add<UI::VerticalLayout>("VerticalLayout");
}

#pragma once

#include <vector>

#include "app/input/InputBlocker.h"
#include "ui/framework/BaseWidget.h"

namespace Pelmor::KGUI {

class UIManager;

/// A screen of the menu stack. While it is on top, touches on its regions don't reach the game.
class Menu : public BaseWidget, public Input::InputBlocker {
public:
    using BaseWidget::OnActive;
    using BaseWidget::OnInactive;

    bool IsPointBlocked(Vector2 point) const override;
    /// Runs once, while the object is active. This form collects the regions when the template has named none.
    virtual void Initialize(UIManager& manager);
    virtual void OnActive(UIManager& manager);
    virtual void OnInactive(UIManager& manager);

    void Fields(auto& field) {
        BaseWidget::Fields(field);
        field("InputBlockers", InputBlockers);
    }

    std::vector<Ref<InputRegion>> InputBlockers;

protected:
    void UseRegionsOf(const GameObject& object);

private:
    void SetRegionsBlocking(bool blocking);
};

}  // namespace Pelmor::KGUI

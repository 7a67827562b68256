#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace UI {
class RectTransform;
}

/// A card over the dimmed game: the one look of the alert, the list picker, the progress dialog and the rating prompt.
class NativeDialog : public Component {
public:
    struct Content {
        std::string Title;
        std::string Message;
        std::vector<std::string> Choices;  ///< One button each, named "Choice0" and so on. A long list scrolls.
        std::optional<size_t> MarkedChoice;
        bool ShowsProgress = false;
        std::optional<float> BackdropAlpha;
        /// By a tap beside the card, or by the escape key.
        bool IsCancelable = false;
        /// When the user ends it: with the index of the choice, or with none for a cancellation.
        std::function<void(std::optional<size_t>)> OnAnswer;
    };

    /// None, with an error line, when its templates are missing or faulty.
    static NativeDialog* Show(Content content);
    /// Without an answer.
    void Close();

    explicit NativeDialog(Content content) : _Content(std::move(content)) {}

private:
    void OnUpdate() override;

    void Build();
    void BuildChoices();
    void Cancel();
    void Answer(std::optional<size_t> choice);

    Content _Content;
    Ref<UI::RectTransform> _ProgressFill;
};

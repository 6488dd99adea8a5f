#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/foundation/core/extension.h"
#include "engine/foundation/localisation/translation.h"
#include "engine/presentation/menus/confirm_dialog_button_id.h"
#include "engine/presentation/menus/menu_base.h"
#include "engine/presentation/widgets/text_upper_case.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui_render/sprite_catalogue.h"

namespace VelmoEngine
{
// A confirmation menu: a translated header and content and buttons identified as positive,
// negative or confirm, each with an action that runs once when pressed, after which the dialog
// closes itself. T is the concrete dialog, so that the setters chain and answer it; it supplies the
// language keys of the default texts.
template <typename T>
class CMenuConfirmDialog : public CMenuBase
{
public:
    using Args = std::optional<std::vector<std::string>>;

    // One button of the dialog, set on its template; Init fills in the rest.
    class CButton
    {
    public:
        CButton() = default;
        CButton(EConfirmDialogButtonId id, Platform::CClickable* button) : Id(id), Button(button) {}

        EConfirmDialogButtonId Id = EConfirmDialogButtonId::None;
        Platform::CHandle<Platform::CClickable> Button;

        Platform::CObject* ButtonObject = nullptr;
        uint32_t DefaultSprite = Platform::kNoSprite;  // of the button's image at Init
        Platform::CHandle<Platform::CText> Text;       // the first label below the button
        std::function<void()> Action;                  // of the current showing

        void Init()
        {
            ButtonObject = &Button->Object();
            if (const auto* image = ButtonObject->template GetComponent<Platform::CImage>())
                DefaultSprite = image->Sprite();
            Text = ButtonObject->GetComponentInChildren<Platform::CText>(true);
        }

    private:
        friend class CMenuConfirmDialog;
        int m_clickListener = 0;
    };

    // Designer settings.
    std::vector<CButton> buttons;
    Platform::CHandle<Platform::CText> content;
    Platform::CHandle<Platform::CText> header;  // optional

    bool CanBeClosedByEscape() const override { return canBeClosedByEscape; }

    CMenuBase* Init(CMenuManagerBase* pManager) override
    {
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            CButton& button = buttons[i];
            if (!button.Button)
            {
                Platform::CLog::Error(Platform::Format("Dialog {0}: button {1} has no button set", Name(), i),
                                      &Object());
                continue;
            }
            button.Init();
            button.m_clickListener =
                button.Button->OnClick().AddListener([this, i] { OnButtonPress(buttons[i]); });
        }
        return CMenuBase::Init(pManager);
    }

    // Only the confirm button, running pOnConfirm.
    virtual T& InitAsOneButton(std::function<void()> pOnConfirm, std::string_view pContentLangKey,
                               const Args& pArgs = std::nullopt)
    {
        finalAction = {};
        canBeClosedByEscape = true;
        SetActiveDefaultButtons({EConfirmDialogButtonId::Confirm});
        SetAction(EConfirmDialogButtonId::Confirm, std::move(pOnConfirm));
        SetTextContent(pContentLangKey, pArgs);
        SetHeaderText(DefaultHeaderText(), false);
        return SetButtonText(EConfirmDialogButtonId::Confirm, DefaultConfirmButtonText());
    }

    // The positive button runs pOnPositive; the negative one only closes.
    virtual T& InitAsTwoButtons(std::function<void()> pOnPositive, std::string_view pContentLangKey,
                                const Args& pArgs = std::nullopt)
    {
        finalAction = {};
        canBeClosedByEscape = true;
        SetAction(EConfirmDialogButtonId::Positive, std::move(pOnPositive));
        SetActiveDefaultButtons({EConfirmDialogButtonId::Positive, EConfirmDialogButtonId::Negative});
        SetTextContent(pContentLangKey, pArgs);
        SetHeaderText(DefaultHeaderText(), false);
        SetButtonText(EConfirmDialogButtonId::Positive, DefaultPositiveButtonText());
        return SetButtonText(EConfirmDialogButtonId::Negative, DefaultNegativeButtonText());
    }

    T& SetHeaderText(std::string_view pLangKey, bool pCapitalize)
    {
        if (Platform::CText* label = header.Get())
        {
            const std::string text = pLangKey.empty() ? std::string() : Translate(pLangKey, std::nullopt);
            label->SetText(pCapitalize ? ToUpperText(text) : text);
        }
        return Self();
    }
    T& SetTextContent(std::string_view pLangKey, const Args& pArgs = std::nullopt)
    {
        return SetTextContentRaw(Translate(pLangKey, pArgs));
    }
    T& SetTextContentRaw(std::string_view pContent)
    {
        if (Platform::CText* label = content.Get())
            label->SetText(pContent);
        return Self();
    }
    T& SetAction(EConfirmDialogButtonId confirmDialogButtonId, std::function<void()> pAction)
    {
        if (CButton* button = GetButton(confirmDialogButtonId))
            button->Action = std::move(pAction);
        return Self();
    }
    T& SetButtonSprite(EConfirmDialogButtonId confirmDialogButtonId, uint32_t sprite)
    {
        if (CButton* button = GetButton(confirmDialogButtonId); button != nullptr && button->ButtonObject)
            if (auto* image = button->ButtonObject->template GetComponent<Platform::CImage>())
                image->SetSprite(sprite);
        return Self();
    }
    T& SetButtonText(EConfirmDialogButtonId confirmDialogButtonId, std::string_view pLangKey)
    {
        if (CButton* button = GetButton(confirmDialogButtonId))
            if (Platform::CText* label = button->Text.Get())
                label->SetText(Translate(pLangKey, std::nullopt));
        return Self();
    }
    T& SetCanBeCloseByEscape(bool pState)
    {
        canBeClosedByEscape = pState;
        return Self();
    }

    // The first button with the id, or null.
    CButton* GetButton(EConfirmDialogButtonId id)
    {
        for (CButton& button : buttons)
            if (button.Id == id)
                return &button;
        return nullptr;
    }
    // Shows exactly the buttons with these ids, each with its own sprite again.
    void SetActiveDefaultButtons(std::initializer_list<EConfirmDialogButtonId> buttonIds)
    {
        for (CButton& button : buttons)
        {
            if (button.ButtonObject == nullptr)
                continue;
            const bool shown = std::find(buttonIds.begin(), buttonIds.end(), button.Id) != buttonIds.end();
            CExtension::SetActiveObject(button.ButtonObject, shown);
            if (shown)
                if (auto* image = button.ButtonObject->template GetComponent<Platform::CImage>())
                    image->SetSprite(button.DefaultSprite);
        }
    }
    void ClearAllActions()
    {
        for (CButton& button : buttons)
            button.Action = {};
    }
    // Runs the button's action once, forgets every action and closes the dialog.
    void OnButtonPress(CButton& button)
    {
        std::function<void()> action = std::exchange(button.Action, {});
        if (action)
            action();
        ClearAllActions();
        QueuCloseThisMenu();
    }

protected:
    void OnTeardown() override
    {
        CMenuBase::OnTeardown();
        for (CButton& button : buttons)
            if (Platform::CClickable* alive = button.Button.Get())
                alive->OnClick().RemoveListener(button.m_clickListener);
    }

    // Runs the final action once, then forgets every action.
    void MenuCloseEnd() override
    {
        if (std::function<void()> action = std::exchange(finalAction, {}))
            action();
        ClearAllActions();
        CMenuBase::MenuCloseEnd();
    }

    // The language keys of the default texts.
    virtual std::string DefaultHeaderText() const = 0;
    virtual std::string DefaultConfirmButtonText() const = 0;
    virtual std::string DefaultPositiveButtonText() const = 0;
    virtual std::string DefaultNegativeButtonText() const = 0;

    std::function<void()> finalAction;  // runs once at the end of the next closing
    bool canBeClosedByEscape = false;

private:
    T& Self() { return static_cast<T&>(*this); }

    static std::string Translate(std::string_view key, const Args& args)
    {
        const CTranslation* translation = CTranslation::Instance();
        if (translation == nullptr)
            return std::string();
        return (args ? translation->GetText(key, *args) : translation->GetText(key)).value_or(std::string());
    }
};
}  // namespace VelmoEngine

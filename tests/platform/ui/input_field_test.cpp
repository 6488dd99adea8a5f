/*
 * Drives an input field through its character limit, its label and its placeholder, and records
 * each change notification so that the whole history can be compared at the end.
 */
#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/world.h"
#include "platform/ui/text.h"

namespace
{
TEST(InputFieldTest, ShowsItsTextOrItsPlaceholderAndKeepsToItsLimit)
{
    Platform::CWorld world;
    Platform::CObject& object = world.CreateObject("Name");
    auto* field = object.AddComponent<Platform::CInputField>();
    auto* label = world.CreateObject("Text", &object).AddComponent<Platform::CText>();
    auto* placeholder = world.CreateObject("Placeholder", &object).AddComponent<Platform::CText>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    std::vector<std::string> changes;
    field->OnValueChanged().AddListener([&](const std::string& text) { changes.push_back(text); });
    EXPECT_TRUE(placeholder->Enabled());

    field->SetCharacterLimit(4);
    // Text over the limit is cut, not refused, and the listener receives the cut text.
    field->SetText("Mravenec");
    EXPECT_EQ(field->Text(), "Mrav");
    EXPECT_EQ(label->Text(), "Mrav");
    EXPECT_FALSE(placeholder->Enabled());
    // Cut to four this is "Mrav" again, so no notification is added to the list.
    field->SetText("Mravenisko");  // the same four code points
    // Three code points but five bytes, so a limit of four bytes would have cut it.
    field->SetText("Čáp");         // two-byte code points count once
    EXPECT_EQ(field->Text(), "Čáp");
    field->SetText("");
    EXPECT_TRUE(placeholder->Enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"Mrav", "Čáp", ""}));
}
}  // namespace

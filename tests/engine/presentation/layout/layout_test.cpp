/*
 * Parses layout texts held in the tests and checks either the error they give or the object tree
 * they build. A text goes in through CLayout::Parse, followed by Build into an existing object, or
 * through CLayoutLibrary::Register, followed by instantiating the template by path. The fixture
 * registers a fake game component and a text translator, both static, and removes them afterwards.
 * Templates are not covered by that, so a test that registers one also unregisters it.
 */
#include "engine/presentation/layout/layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/presentation/layout/interface_layer.h"
#include "engine/presentation/layout/layout_builtins.h"
#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_error.h"
#include "engine/presentation/layout/layout_library.h"
#include "engine/presentation/tweens/tweener.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace
{
using VelmoEngine::CLayout;
using VelmoEngine::CLayoutFields;

// Nothing is read from this path. It appears in error messages, and without its folder and
// extension it becomes the template path Menus/Test.
constexpr const char* kFile = "Layouts/Menus/Test.json";

// A game component as the game would bind it: a field and two references by node path.
class CFakeMenuPart final : public Platform::CComponent
{
public:
    int poolSize = 10;
    Platform::CClickable* button = nullptr;
    CFakeMenuPart* sibling = nullptr;
    // Keeps the pool size seen by OnCreate, which shows whether the fields were bound before or
    // after that call. The -1 means OnCreate has not run.
    int poolSizeAtCreate = -1;

protected:
    void OnCreate() override { poolSizeAtCreate = poolSize; }
};

void BindFakeMenuPart(CFakeMenuPart& part, const CLayoutFields& fields)
{
    // These names are the whole set of fields the component accepts: a layout that gives "pool" is
    // refused as having an unknown field. A field left out keeps its member's default.
    fields.Field("poolSize", part.poolSize);
    fields.Component("button", part.button);
    fields.Component("sibling", part.sibling);
}

class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VelmoEngine::CLayoutComponentRegistry::Register<CFakeMenuPart>("CFakeMenuPart", BindFakeMenuPart);
        // The callback captures this fixture, which lives for one test only, so TearDown has to
        // clear it.
        VelmoEngine::CLayoutBuiltins::SetTextTranslation(
            [this](Platform::CObject& object, const std::string& key)
            { translated.push_back(object.Name() + "=" + key); });
    }
    void TearDown() override
    {
        VelmoEngine::CLayoutComponentRegistry::Unregister("CFakeMenuPart");
        VelmoEngine::CLayoutBuiltins::SetTextTranslation({});
    }

    // The error of a layout whose root holds one child node.
    static std::string ErrorOf(const std::string& root)
    {
        try
        {
            // The text is pasted in as it stands, so a broken root makes the whole document
            // invalid.
            CLayout::Parse(kFile, "{\"root\": " + root + "}");
        }
        catch (const VelmoEngine::CLayoutError& e)
        {
            return e.what();
        }
        // This text lacks the file prefix the cases look for, so a layout accepted by mistake
        // fails the test.
        return "(no error)";
    }

    Platform::CWorld world;
    std::vector<std::string> translated;
};

TEST_F(LayoutTest, BadLayoutsAreRefusedNamingTheFileAndTheNode)
{
    struct SCase
    {
        const char* Root;
        // Only a part of the full error; the file prefix is checked separately.
        const char* Message;
    };
    // A node without a name is reported as (root), and a component without a type by its position,
    // counted from 1. Duplicate names and names with a slash are refused because nodes are
    // addressed by slash-separated paths, which must lead to one node.
    const SCase cases[] = {
        {R"({"components": []})", "node (root): the field \"name\" is missing"},
        {R"({"name": "M", "colour": 1})", "node M: unknown field \"colour\""},
        {R"({"name": "M", "children": [{"name": "A"}, {"name": "A"}]})",
         "node M: two children are named \"A\""},
        {R"({"name": "M", "children": [{"name": "A/B"}]})", "the name \"A/B\" must be non-empty"},
        {R"({"name": "M", "children": [{"name": "P", "components": [{"type": "sprite"}]}]})",
         "node M/P, sprite: unknown component type \"sprite\""},
        {R"({"name": "M", "components": [{"alpha": 1}]})",
         "node M, component 1: the field \"type\" is missing"},
        {R"({"name": "M", "components": [{"type": "image", "colr": [1, 1, 1, 1]}]})",
         "node M, image: unknown field \"colr\""},
        {R"({"name": "M", "components": [{"type": "image", "color": [1, 1]}]})",
         "node M, image: \"color\" must be a list of 4 numbers"},
        {R"({"name": "M", "components": [{"type": "image", "sprite": "Moon"}]})",
         "node M, image: no sprite is named \"Moon\""},
        {R"({"name": "M", "components": [{"type": "image", "imageType": "Tiled"}]})",
         "node M, image: \"imageType\" is \"Tiled\", not one of Simple, Sliced, Filled"},
        {R"({"name": "M", "components": [{"type": "canvasGroup", "alpha": 2}]})",
         "node M, canvasGroup: \"alpha\" must be from 0 to 1, not 2"},
        {R"({"name": "M", "components": [{"type": "text"}]})", "node M, text: give either \"key\""},
        {R"({"name": "M", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.2, 1]}})",
         "node M, rect: anchors must lie within 0 to 1"},
        {R"({"name": "M", "components": [{"type": "scrollView", "content": "M/Content"}]})",
         "node M, scrollView: \"content\" names the node M/Content, which the layout does not have"},
        {R"({"name": "M", "components": [{"type": "tweener", "preset": {"type": "Wobble"}}]})",
         "node M, tweener, preset: unknown tween preset \"Wobble\""},
        {R"({"name": "M", "children": [{"name": "P", "components": [{"type": "CFakeMenuPart", "button": "M/Q"}]}]})",
         "node M/P, CFakeMenuPart: \"button\" names the node M/Q, which the layout does not have"},
        {R"({"name": "M", "components": [{"type": "CFakeMenuPart", "poolSize": "ten"}]})",
         "node M, CFakeMenuPart: \"poolSize\" must be a whole number"},
        {R"({"name": "M", "components": [{"type": "CFakeMenuPart", "pool": 3}]})",
         "node M, CFakeMenuPart: unknown field \"pool\""},
    };
    for (const SCase& c : cases)
    {
        const std::string error = ErrorOf(c.Root);
        EXPECT_TRUE(error.starts_with(std::string(kFile) + ": ")) << error;
        EXPECT_NE(error.find(c.Message), std::string::npos) << c.Root << "\n  gave: " << error;
    }
    // Without its closing bracket the text cannot be parsed at all, so the message names the file
    // and no node.
    EXPECT_NE(ErrorOf("[1, 2").find("Layouts/Menus/Test.json: not valid JSON"), std::string::npos);
}

TEST_F(LayoutTest, GoodLayoutBuildsItsTreeAndBindsGameComponentsByName)
{
    // The root component refers to the nodes Play and Label, which appear further down in the
    // text, so references must be resolved across the whole tree. Paths inside a layout begin with
    // the root's name, as in Test/Row/Play.
    const auto error = VelmoEngine::CLayoutLibrary::Register(kFile, R"({"root": {
        "name": "Test",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
        "components": [{"type": "canvas", "sortOrder": 4}, {"type": "canvasGroup", "alpha": 0.5},
                       {"type": "CFakeMenuPart", "poolSize": 3, "button": "Test/Row/Play", "sibling": "Test/Row/Label"}],
        "children": [
          {"name": "Row", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [0, 120]},
           "components": [{"type": "horizontalLayout", "spacing": 8, "childControlWidth": true}],
           "children": [
             {"name": "Play", "components": [{"type": "image", "sprite": "Button", "imageType": "Sliced", "color": [1, 0.5, 0, 1]},
                                             {"type": "button", "colors": {"pressed": [0.5, 0.5, 0.5, 1]}},
                                             {"type": "tweener", "preset": {"type": "Scale", "endScale": [1.1, 1.1, 1], "pingPong": true}}]},
             {"name": "Label", "components": [{"type": "text", "key": "Menu.Play", "fontSize": 48},
                                              {"type": "CFakeMenuPart"}]}]},
          {"name": "Hidden", "active": false, "components": [{"type": "text", "text": "v1.0"}]}]}})");
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(VelmoEngine::CLayoutLibrary::TemplatePath(kFile), "Menus/Test");

    Platform::CObject* menu = world.Instantiate("Menus/Test");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Name(), "Test");
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_EQ(menu->GetComponent<Platform::CCanvas>()->SortOrder(), 4);
    EXPECT_FLOAT_EQ(menu->GetComponent<Platform::CCanvasGroup>()->Alpha(), 0.5f);

    // FindChild takes paths relative to the object it is called on, so the root's name is left out
    // here.
    Platform::CObject* row = menu->FindChild("Row");
    ASSERT_NE(row, nullptr);
    const auto* rect = row->GetComponent<Platform::CRectTransform>();
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, -20.0f));
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(0.0f, 120.0f));
    EXPECT_FLOAT_EQ(row->GetComponent<Platform::CHorizontalLayoutGroup>()->Spacing(), 8.0f);

    Platform::CObject* play = menu->FindChild("Row/Play");
    const auto* image = play->GetComponent<Platform::CImage>();
    EXPECT_EQ(image->Type(), Platform::EImageType::Sliced);
    EXPECT_EQ(image->Color(), glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(play->GetComponent<Platform::CClickable>()->Colors().Pressed,
              glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    const auto* tweener = play->GetComponent<VelmoEngine::CTweener>();
    ASSERT_NE(tweener, nullptr);
    EXPECT_NE(tweener->tween, nullptr);

    Platform::CObject* label = menu->FindChild("Row/Label");
    EXPECT_FLOAT_EQ(label->GetComponent<Platform::CText>()->FontSize(), 48.0f);
    // Label gives a key and goes through the translator once. Hidden gives literal text, which
    // must not be translated, so there is no second entry.
    EXPECT_EQ(translated, (std::vector<std::string>{"Label=Menu.Play"}));
    Platform::CObject* hidden = menu->FindChild("Hidden");
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(hidden->GetComponent<Platform::CText>()->Text(), "v1.0");

    const auto* part = menu->GetComponent<CFakeMenuPart>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->poolSize, 3);
    EXPECT_EQ(part->poolSizeAtCreate, 3) << "bound before it was attached";
    EXPECT_EQ(part->button, play->GetComponent<Platform::CClickable>());
    EXPECT_EQ(part->sibling, label->GetComponent<CFakeMenuPart>());
    // Label's component gives no fields, so the default of 10 stays.
    EXPECT_EQ(part->sibling->poolSize, 10);
    // The registry outlives this test's world, and other tests use the same path.
    Platform::CTemplateRegistry::Unregister("Menus/Test");
}

// The world's pointer tests count only the interface layer as the interface, so no built node may lie
// elsewhere: not the root it was built into, not a deep child, not a row made later into a list.
TEST_F(LayoutTest, EveryBuiltNodeLiesOnTheInterfaceLayer)
{
    const auto layout = CLayout::Parse(kFile, R"({"root": {"name": "Menu",
        "children": [{"name": "List", "children": [{"name": "Button", "components": [{"type": "image"}],
                      "children": [{"name": "Label", "components": [{"type": "text", "text": "Play"}]}]}]}]}})");
    Platform::CObject& root = world.CreateObject("Menu");
    // Starts the root on another layer, so the check proves that Build moves the object it is
    // given, not only the nodes it creates.
    root.SetLayer(9);
    layout->Build(root);
    // Builds the same layout again into an object made under the finished tree, as a list does
    // when it adds a row.
    Platform::CObject& row = world.CreateObject("Row", root.FindChild("List"));
    layout->Build(row);

    std::vector<std::string> offLayer;
    size_t nodes = 0;
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(const Platform::CObject&)> walk = [&](const Platform::CObject& node)
    {
        ++nodes;
        if (node.Layer() != VelmoEngine::kInterfaceLayer)
            offLayer.push_back(node.Name());
        for (const Platform::CObject* child : node.Children())
            walk(*child);
    };
    walk(root);
    // Each build covers four nodes: its own root, List, Button and Label. The count also guards
    // against an empty walk, which would find nothing off the layer and pass.
    EXPECT_EQ(nodes, 8u);
    EXPECT_EQ(offLayer, std::vector<std::string>{});
}

TEST_F(LayoutTest, ScrollViewFindsItsContentWhereverItLies)
{
    // The scroll view sits on the root and names a node two levels down that appears later in the
    // text, so the link can only be made once the children exist.
    const auto layout = CLayout::Parse(kFile, R"({"root": {"name": "List",
        "components": [{"type": "scrollView", "content": "List/Viewport/Content", "viewport": "List/Viewport", "movement": "Clamped"}],
        "children": [{"name": "Viewport", "components": [{"type": "rectMask"}],
                      "children": [{"name": "Content", "components": [{"type": "verticalLayout"},
                                   {"type": "contentSizeFitter", "vertical": "PreferredSize"}]}]}]}})");
    Platform::CObject& root = world.CreateObject("List");
    layout->Build(root);
    const auto* scroll = root.GetComponent<Platform::CScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->Content(),
              root.FindChild("Viewport/Content")->GetComponent<Platform::CRectTransform>());
    EXPECT_EQ(scroll->Movement(), Platform::EScrollMovement::Clamped);
}
}  // namespace

// An unsized node fills its parent along the sides it stretches and keeps a default length along fixed
// ones, so a bar's background and fill cover the bar rather than overhang it.
TEST_F(LayoutTest, UnsizedNodeFillsItsParentAlongStretchedSides)
{
    const struct
    {
        const char* Rect;
        // The expected SizeDelta, which is the length added to the span between the anchors. On a
        // stretched side 0 means exactly the parent's length; on a fixed side the span is 0, so
        // the delta is the whole length. In this bar 96 wide, a stretched fill with a delta of 100
        // would be 196 wide.
        glm::vec2 Size;
    } cases[] = {
        {R"({"anchorMin": [0, 0], "anchorMax": [1, 1]})", glm::vec2(0.0f)},
        {R"({"anchorMin": [0, 0.5], "anchorMax": [1, 0.5]})", glm::vec2(0.0f, 100.0f)},
        {R"({"anchorMin": [0.5, 0], "anchorMax": [0.5, 1]})", glm::vec2(100.0f, 0.0f)},
        {R"({})", glm::vec2(100.0f)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Rect);
        // The case's rect is spliced into the text of the child node, while the parent has a fixed
        // size of its own.
        const auto error = VelmoEngine::CLayoutLibrary::Register(
            kFile, std::string(R"({"root": {"name": "Test", "rect": {"size": [96, 16]},
                "children": [{"name": "Fill", "rect": )") +
                       c.Rect + "}]}}");
        ASSERT_FALSE(error) << *error;
        Platform::CObject* bar = world.Instantiate("Menus/Test");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->FindChild("Fill")->GetComponent<Platform::CRectTransform>()->SizeDelta(), c.Size);
        // Each pass registers the same path again, so the template is removed before the next one.
        Platform::CTemplateRegistry::Unregister("Menus/Test");
    }
}

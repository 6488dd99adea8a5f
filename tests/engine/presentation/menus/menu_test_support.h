/*
 * Supplies the recording doubles and fixtures for the menu tests. Menus, parts and step strategies
 * write their hooks into one log owned by the fixture, and the recorders for manager and menu
 * events write there too, so a test can compare the order of calls across them. The fixture's
 * constructor builds the world and the manager, but calling Init is left to the test, after it has
 * added its menus. A derived fixture steps time in binary-exact frames for strategies that are
 * timed.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/presentation/menus/menu_base.h"
#include "engine/presentation/menus/menu_manager_base.h"
#include "engine/presentation/menus/menu_part.h"
#include "engine/presentation/menus/popup_base.h"
#include "engine/presentation/menus/strategies/menu_strategy_base.h"
#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"

namespace PexoraTest
{
// The calls of one test, in the order they came.
struct SCallLog
{
    std::vector<std::string> Calls;

    void Add(std::string call) { Calls.push_back(std::move(call)); }
    void Clear() { Calls.clear(); }
    // Compares whole entries, so a completion callback has to be looked up with its menu name:
    // "opened" does not match "opened:Shop".
    bool Has(const std::string& call) const
    {
        return std::find(Calls.begin(), Calls.end(), call) != Calls.end();
    }
    // Gives Calls.size() for a call that is missing, which makes it compare as later than the
    // recorded ones. If the later call in an order check may be absent, test it with Has as well.
    size_t IndexOf(const std::string& call) const
    {
        return static_cast<size_t>(std::find(Calls.begin(), Calls.end(), call) - Calls.begin());
    }
};

// Writes "<menu>:<step>" for its steps and refuses what it is told to.
template <typename Base>
class CRecordingMenuOf : public Base
{
public:
    int id = 0;
    // Not owned. Null switches the recording off and also avoids building the strings.
    SCallLog* log = nullptr;
    bool canOpen = true;
    bool canClose = true;
    bool canEscape = true;

    int GetMenuId() const override { return id; }
    bool CanBeOpened() const override { return canOpen; }
    // The flag can only add a refusal; when it is true the base class still has its say.
    // CanBeOpened above answers from its flag alone.
    bool CanBeClosed() const override { return canClose && Base::CanBeClosed(); }
    bool CanBeClosedByEscape() const override { return canEscape; }
    void OnOtherMenuClosed(VelmoEngine::CMenuBase& closed) override { Log("OtherClosed:" + closed.Name()); }

protected:
    // Writes its entry before calling the base, so it precedes whatever the base triggers.
    // MenuCloseEnd keeps the same order.
    void MenuOpenStart() override
    {
        Log("MenuOpenStart");
        Base::MenuOpenStart();
    }
    void MenuCloseEnd() override
    {
        Log("MenuCloseEnd");
        Base::MenuCloseEnd();
    }

private:
    void Log(const std::string& step)
    {
        if (log != nullptr)
            log->Add(this->Name() + ":" + step);
    }
};
using CRecordingMenu = CRecordingMenuOf<VelmoEngine::CMenuBase>;
using CRecordingPopup = CRecordingMenuOf<VelmoEngine::CPopupBase>;

// A menu part with every hook, writing "part <name>:<hook>".
class CRecordingPart : public Platform::CComponent,
                       public VelmoEngine::IMenuPartInit,
                       public VelmoEngine::IMenuPartOpenStart,
                       public VelmoEngine::IMenuPartOpenEnd,
                       public VelmoEngine::IMenuPartCloseStart,
                       public VelmoEngine::IMenuPartCloseEnd
{
public:
    SCallLog* log = nullptr;
    std::function<void(const std::string&)> onHook;  // runs after each hook is written down

    void InitMenuPart() override { Log("Init"); }
    void OnMenuOpenStart() override { Log("OpenStart"); }
    void OnMenuOpenEnd() override { Log("OpenEnd"); }
    void OnMenuCloseStart() override { Log("CloseStart"); }
    void OnMenuCloseEnd() override { Log("CloseEnd"); }

private:
    void Log(const std::string& hook)
    {
        if (log != nullptr)
            log->Add("part " + Name() + ":" + hook);
        // Runs even without a log. A test can use it to act from inside a hook, with that hook's
        // entry already in the log.
        if (onHook)
            onHook(hook);
    }
};

// Opens after a set number of updates and closes after another, writing "strategy:<hook>".
class CStepStrategy final : public VelmoEngine::CMenuStrategyBase
{
public:
    int openUpdates = 1;
    int closeUpdates = 1;
    SCallLog* log = nullptr;

    // The copy takes over the limits, the current count and the log pointer, so clones write into
    // the same log but count on their own.
    std::unique_ptr<VelmoEngine::CMenuStrategyBase> Clone() const override
    {
        return std::make_unique<CStepStrategy>(*this);
    }
    // Opening and closing share one counter, so both answers only make sense for the phase started
    // last. With openUpdates = 3 this is false after two updates and true after the third; with 0
    // it is true right after the start.
    bool IsOpened() const override { return m_updates >= openUpdates; }
    bool IsClosed() const override { return m_updates >= closeUpdates; }
    std::optional<std::string> IsValid(const VelmoEngine::CMenuBase&) const override { return std::nullopt; }
    void OnStartOpening(VelmoEngine::CMenuBase&) override { Start("StartOpening"); }
    void OnUpdateOpening(VelmoEngine::CMenuBase&) override { Update("UpdateOpening"); }
    void OnStopOpening(VelmoEngine::CMenuBase&) override { Log("StopOpening"); }
    void OnStartClosing(VelmoEngine::CMenuBase&) override { Start("StartClosing"); }
    void OnUpdateClosing(VelmoEngine::CMenuBase&) override { Update("UpdateClosing"); }
    void OnStopClosing(VelmoEngine::CMenuBase&) override { Log("StopClosing"); }

private:
    void Start(const char* hook)
    {
        // Without the reset, a closing would begin with the updates counted during the opening and
        // could end at once.
        m_updates = 0;
        Log(hook);
    }
    void Update(const char* hook)
    {
        ++m_updates;
        Log(hook);
    }
    void Log(const char* hook)
    {
        if (log != nullptr)
            log->Add(std::string("strategy:") + hook);
    }

    int m_updates = 0;
};

// A world with a menu manager whose in-scene menus the tests add before Init.
class MenuFixture : public testing::Test
{
protected:
    static constexpr float kFrameSeconds = 0.1f;

    MenuFixture()
    {
        // The world holds the object and its manager component; the fixture keeps a plain pointer
        // to it.
        Platform::CObject& root = world.CreateObject("MenuManager");
        manager = root.AddComponent<VelmoEngine::CMenuManagerBase>();
    }

    // A menu below the manager with a canvas group; steps < 0 means no strategy.
    template <typename Menu = CRecordingMenu>
    Menu* AddMenu(int id, const std::string& name, int openUpdates = -1, int closeUpdates = 1)
    {
        Platform::CObject& object = world.CreateObject(name, &manager->Object());
        object.AddComponent<Platform::CCanvasGroup>();
        Menu* menu = object.AddComponent<Menu>();
        menu->id = id;
        menu->log = &log;
        // Zero still adds a strategy, one that counts as opened without an update. When there is
        // none, closeUpdates has no effect.
        if (openUpdates >= 0)
        {
            // Each menu gets a strategy of its own, so the counters of two menus do not mix.
            auto strategy = std::make_shared<CStepStrategy>();
            strategy->openUpdates = openUpdates;
            strategy->closeUpdates = closeUpdates;
            strategy->log = &log;
            menu->strategies.push_back(strategy);
        }
        return menu;
    }
    // Unlike AddMenu, this also lists the menu with the manager for Init to pick up. The position
    // in that list is the index named in messages about empty entries.
    CRecordingMenu* AddSceneMenu(int id, const std::string& name, int openUpdates = -1, int closeUpdates = 1)
    {
        CRecordingMenu* menu = AddMenu(id, name, openUpdates, closeUpdates);
        manager->inGameMenus.push_back(menu);
        return menu;
    }
    CRecordingPart* AddPart(Platform::CObject& parent, const std::string& name)
    {
        CRecordingPart* part = world.CreateObject(name, &parent).AddComponent<CRecordingPart>();
        part->log = &log;
        return part;
    }

    // Writes the manager's events down as "manager:<event>:<menu>".
    void RecordManagerEvents()
    {
        // The outer lambda takes an event name and returns the listener for it. The name is kept
        // as a bare pointer, which is fine for the string literals passed here.
        auto record = [this](const char* event)
        {
            return [this, event](VelmoEngine::CMenuBase& menu)
            { log.Add(std::string("manager:") + event + ":" + menu.Name()); };
        };
        using Listener = VelmoEngine::CAction<VelmoEngine::CMenuBase&>;
        manager->OnMenuOpenStartCallback.AddListener(Listener::Keyed(this, record("OpenStart")));
        manager->OnMenuOpenEndCallback.AddListener(Listener::Keyed(this, record("OpenEnd")));
        manager->OnMenuCloseStartCallback.AddListener(Listener::Keyed(this, record("CloseStart")));
        manager->OnMenuClosedCallback.AddListener(Listener::Keyed(this, record("Closed")));
        // This event carries no menu, so it needs a listener type without parameters and its entry
        // ends without a name.
        manager->OnLastMenuCloseEnd.AddListener(
            VelmoEngine::CAction<>::Keyed(this, [this] { log.Add("manager:LastMenuCloseEnd"); }));
    }
    // Writes a menu's own events down as "<menu> event:<event>".
    void RecordMenuEvents(VelmoEngine::CMenuBase& menu)
    {
        // Puts the menu name first, as in "Shop event:OpenStart", which keeps these entries apart
        // from the manager's "manager:OpenStart:Shop".
        auto record = [this](const char* event)
        { return [this, event](VelmoEngine::CMenuBase& m) { log.Add(m.Name() + " event:" + event); }; };
        using Listener = VelmoEngine::CAction<VelmoEngine::CMenuBase&>;
        menu.OnMenuOpenStart.AddListener(Listener::Keyed(this, record("OpenStart")));
        menu.OnMenuOpenEnd.AddListener(Listener::Keyed(this, record("OpenEnd")));
        menu.OnMenuCloseStart.AddListener(Listener::Keyed(this, record("CloseStart")));
        menu.OnMenuCloseEnd.AddListener(Listener::Keyed(this, record("CloseEnd")));
    }

    // Writes "<what>:<menu>", or "<what>:null" when it is given no menu. The text is captured by
    // value because a queued request may call back long after this returns.
    VelmoEngine::CMenuManagerBase::CompleteCallback Completed(const std::string& what)
    {
        return [this, what](VelmoEngine::CMenuBase* menu)
        { log.Add(what + ":" + (menu != nullptr ? menu->Name() : std::string("null"))); };
    }
    // A failure is given no menu, so the entry is the bare text.
    VelmoEngine::CMenuManagerBase::FailCallback Failed(const std::string& what)
    {
        return [this, what] { log.Add(what); };
    }

    // Uses fixed texts: an accepted request writes "opened:<menu>" and a refused one "open
    // failed".
    void Open(int id, bool closeCurrent = false)
    {
        manager->OpenMenu(id, Completed("opened"), Failed("open failed"), closeCurrent, std::nullopt);
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrameSeconds);
    }

    Platform::CWorld world;
    SCallLog log;
    VelmoEngine::CMenuManagerBase* manager = nullptr;
};

// For strategies timed in frames of an eighth of a second, exact in binary, so sums of steps are
// exact too.
class MenuStrategyFixture : public MenuFixture
{
protected:
    // Eight such steps add up to exactly 1.0, whereas the 0.1 used by the base fixture has no
    // exact binary form.
    static constexpr double kEighth = 0.125;

    void Init()
    {
        manager->Init();
        world.Step(kEighth);  // so the frame's delta is an eighth already when a menu starts
    }
    // Frames stepped until the menu reaches the state, at most 100.
    int FramesUntil(const VelmoEngine::CMenuBase& menu, VelmoEngine::EMenuState state)
    {
        int frames = 0;
        while (menu.MenuState() != state && frames < 100)
        {
            world.Step(kEighth);
            ++frames;
        }
        return frames;
    }
};
}  // namespace PexoraTest

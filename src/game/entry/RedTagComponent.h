#pragma once
// Red-dot notification tags of the menu. A tree of tags comes from the red-tag table: a row's tag lights
// its parents. Rows with ids above 9999 are templates of each hero's own tags: the template id 10000 + k
// stands for hero index 0, and hero i gets (i + 1) x 10000 + k. The leaves are set by a fixed list of
// checks that ask the features (RedTagSources); every tag with children is the OR of its children. Forms
// bind UI objects to tag ids; after every refresh an object is shown exactly when its tag is on.
//
// Saves and menu panels ask for a refresh; the refresh runs in the component's frame update, at most every
// half second of game time, only while checking is on (the menu turns it on, a battle turns it off) and only
// after something asked for it. A request made while checking is off, or before the tree is built, waits.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "game/entry/RedTagSources.h"

namespace uikit {
class GObject;
}

namespace game {

// One tag of the tree.
class RedTagNode {
public:
    explicit RedTagNode(int tagId) : id(tagId) {}

    // A leaf takes the state; a tag with children takes the OR of its children and ignores it. Then every
    // parent is set the same way, so the ancestors follow (a tag reached through several paths is
    // recomputed once per path).
    void UpdateRedTag(bool newState);

    int id;
    std::vector<RedTagNode*> parentNode;
    std::vector<RedTagNode*> childNodeDict; // without duplicates
    bool state = false;
};

class RedTagComponent : public fw::FrameworkComponent {
public:
    // Seconds of game time between two refreshes at the most.
    static constexpr float RefreshInterval = 0.5f;
    // Ids above this are per-hero templates.
    static constexpr int MaxCommonTagId = 9999;
    static constexpr int HeroTagStride = 10000;
    // The checks a refresh runs, in order.
    static constexpr int CheckCount = 27;

    RedTagComponent();
    ~RedTagComponent() override;

    // Builds the tree from the red-tag table and the list of all heroes (once the tables and the hero
    // manager are ready), lets the player-database saves ask for refreshes from now on, and asks for a
    // first refresh. A second call builds the tree again.
    void Init();
    bool IsInit() const { return m_IsInit; }

    // Checking on (menu) and off (battle).
    void OpenRedCheck() { m_IsCheck = true; }
    void CloseRedCheck() { m_IsCheck = false; }
    bool IsRedCheckOpen() const { return m_IsCheck; }

    // Asks for a refresh at the next chance.
    void RefreshRedTag();
    bool IsRefreshRequested() const { return m_Refresh; }
    // Requests made since the component was created, and refreshes run.
    int RefreshRequestCount() const { return m_RequestCount; }
    int RefreshCount() const { return m_RefreshCount; }

    // Binds the object to the tag, replacing an earlier binding of the tag, and asks for a refresh; a
    // null object is ignored.
    void Subscribe(int id, uikit::GObject* obj);
    // Parallel lists: unless their lengths differ (then nothing happens), every pair with an object is
    // bound and one refresh is asked for.
    void Subscribe(const std::vector<int>& ids, const std::vector<uikit::GObject*>& objs);
    // Drops the tag's binding; the object keeps its visibility and no refresh is asked for.
    void UnSubscribe(int id);
    // Parallel lists: lengths that differ log "红点数据注册不正确" and drop nothing.
    void UnSubscribe(const std::vector<int>& ids, const std::vector<uikit::GObject*>& objs);
    // The object bound to the tag, or null.
    uikit::GObject* BoundObject(int id) const;

    // Sets the tag (see RedTagNode::UpdateRedTag); an id without a tag does nothing.
    void UpdateRedTag(int id, bool state);
    // The tag of that id, or null.
    const RedTagNode* GetNode(int id) const;
    bool GetState(int id) const;
    int NodeCount() const { return static_cast<int>(m_RedTagNodeDict.size()); }

    // Where the checks ask their questions; the features' managers by default.
    void SetSources(std::unique_ptr<RedTagSources> sources);
    const RedTagSources& Sources() const { return *m_Sources; }
    // The checks' names in the order they run.
    static std::vector<std::string> CheckNames();

    // One frame of the refresh loop with the frame's scaled time.
    void UpdateRefresh(float deltaTime);

    void OnFrameUpdate() override;
    void OnDestroy() override;

private:
    struct Binding {
        uikit::GObject* obj = nullptr;
        std::weak_ptr<const void> life; // expires with the object
    };

    void Refresh();
    void RunChecks();
    void UpdateShows();
    RedTagNode& GetOrCreate(int id);
    void ReleaseSaveHandler();

    std::map<int, std::unique_ptr<RedTagNode>> m_RedTagNodeDict;
    std::map<int, Binding> m_RedTagShowDict;
    bool m_IsInit = false;
    bool m_Refresh = false;
    // Game time counted since the last refresh, while checking is on.
    float m_RefreshTime = 0.f;
    bool m_IsCheck = false;
    int m_RequestCount = 0;
    int m_RefreshCount = 0;
    std::unique_ptr<RedTagSources> m_Sources;
};

} // namespace game

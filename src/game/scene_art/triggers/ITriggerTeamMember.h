#pragma once
// A hero of the squad as the scene's team triggers see it: the hero's type id, which a team trigger
// records for every hero that walks in.

namespace game {

class ITriggerTeamMember {
public:
    virtual ~ITriggerTeamMember() = default;
    // The type id of the hero's role data; 0 before it has any.
    virtual int TriggerTeamTypeId() const = 0;
};

} // namespace game

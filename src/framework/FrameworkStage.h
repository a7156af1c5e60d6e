#pragma once
// Where a framework module runs inside the framework update. The entry runs the stages in this
// order; modules of one stage run in registration order.

namespace fw {

enum class FrameworkStage {
    Events = 0,        // the event queue, first: every queued event is handled before anything waits on it
    Loaders = 1,       // the loader callbacks, then modules of this stage
    Procedures = 2,    // the current procedure
    StateMachines = 3, // every other state machine
    Entities = 4,      // shown entities
    Forms = 5,         // open forms
    Sound = 6,         // sound groups: clip ends, fades
    ObjectPools = 7,   // object pools release unused objects above their capacity
    Other = 8,         // every other module
};

} // namespace fw

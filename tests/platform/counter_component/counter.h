#pragma once

#include "platform/component_plugin.h"

// The contract of the loader tests' own component: a counter kept at module level,
// so every object of the plugin counts on the same figure.
class Counter {
  public:
    virtual ~Counter() = default;
    virtual int increment() = 0;
    virtual tarvex::ComponentContext context() const = 0;
};

Q_DECLARE_INTERFACE(Counter, "org.tarvex.test.Counter/1")

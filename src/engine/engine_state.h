#pragma once

#include "product_job.h"

namespace tarvex {

// The cost engine's records that outlive one call: the job read for the cost rows that
// are priced after it. One object for the program run, passed by reference.
struct EngineState {
    ProductJob productJob;
};

} // namespace tarvex

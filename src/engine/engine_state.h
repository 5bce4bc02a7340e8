#pragma once

#include "book_hand_over.h"
#include "book_job.h"
#include "product_job.h"

namespace tarvex {

// The cost engine's records that outlive one call: the job read for the cost rows that are
// priced after it, and what the book window hands over. One object for the program run,
// passed by reference.
struct EngineState {
    ProductJob productJob;
    BookJob bookJob;
    BookHandOver bookHandOver;
};

} // namespace tarvex

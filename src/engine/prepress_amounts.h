#pragma once

#include "amount_context.h"

#include <QString>
#include <optional>

// The prepress rows of a single product: design, production, typesetting and proofing.
namespace tarvex::productCost {

// Quantity, unit and unit price of "设计费", "制作费", "文字稿排版" or "打样费"; any other
// item gives the empty result.
AmountResult PrepressAmount(AmountContext& ctx, const QString& item);

// A press proof ("印刷打样", "印刷打样(专色)") is charged by its colours and their films.
bool isPressProof(const QString& proofType);

// The pages a proof of the job shows (its colour pages per piece, at least one) and, for a press
// proof, the colour pages of its films; nothing when either is beyond what a count holds (32767).
struct ProofPages {
    qint16 pages = 0;
    qint16 colourPages = 0;
};
std::optional<ProofPages> proofPagesOf(const ProductJob& job, const QString& proofType);

// The proof class of the proofing price table for a product type and prepress option:
// "文字稿", "包装类", "图文类", or empty when none fits.
QString proofClass(const QString& productType, const QString& prepressOption);

} // namespace tarvex::productCost

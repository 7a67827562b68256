/*
 * Rejects values that the geometry and the picture can't work with, so that they can do without
 * checks of their own.
 */
#include "game/levels/CoastPlan.h"

#include "engine/records/RecordNode.h"

namespace {

// Callers state what must hold, so a NaN in a compared number fails too.
void Require(bool condition, const char* complaint) {
    if (!condition) throw RecordError(complaint);
}

}  // namespace

bool CoastPlan::IsInReach(Vector2 point) { return Magnitude(point) < 5000; }

void CoastPlan::Shore::OnAfterDeserialize() {
    Require(Points.size() >= 3, "a shore needs three points or more");
    Require(std::all_of(Points.begin(), Points.end(), IsInReach), "a shore must lie within 5000 units of the middle");
    Require(Rounding >= 0, "a shore's Rounding cannot be negative");
}

// CoastPicture::HeightAt divides by the Width.
void CoastPlan::Terrace::OnAfterDeserialize() { Require(Width > 0, "a terrace needs a Width above 0"); }

void CoastPlan::Landmark::OnAfterDeserialize() { Require(Model != nullptr, "a landmark needs a Model"); }

void CoastPlan::Grove::OnAfterDeserialize() {
    Require(Model != nullptr, "a grove needs a Model");
    Require(Count >= 0 && Count <= 1000, "a grove's Count must be from 0 to 1000");
}

void CoastPlan::OnAfterDeserialize() {
    Require(!Shores.empty(), "a coast needs a shore");
    // CoastPicture::AddGround asks for the last terrace, which an empty list doesn't have.
    Require(!Terraces.empty(), "a coast needs a terrace");
    Require(Margin >= 0 && Margin <= 20, "a coast's Margin must be from 0 to 20");
    // Above 2 the wandering factor in CoastPicture::SampleAt could come near zero or below it.
    Require(Roughness >= 0 && Roughness <= 2, "a coast's Roughness must be from 0 to 2");
}

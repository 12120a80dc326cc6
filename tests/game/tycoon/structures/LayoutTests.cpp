#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "framework/data/GetData.h"
#include "game/data/tables/StructureDatatable.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

using R = Restaurant;

constexpr float kCustomerRadius = 0.4f;

std::optional<Shape2D> ShapeAt(Transform* transform) {
    if (!transform) return std::nullopt;
    const Collider2D* collider = transform->Object().GetComponent<Collider2D>();
    if (!collider) return std::nullopt;
    return collider->WorldShape();
}

/// Where customers stand and walk: along the queue, at the pickup points, and where they wait for a chair.
std::vector<Shape2D> CustomerPaths(Restaurant& game) {
    std::vector<Shape2D> paths;
    const Vec2 head = game.PointOf(R::kOrderTable, "Queue/1");
    const Vec2 tail = game.PointOf(R::kOrderTable, "Queue/6");
    paths.push_back(Shape2D::Box((head + tail) / 2.0f, {kCustomerRadius, 0}, {0, (head.y - tail.y) / 2.0f}));
    paths.back().radius = kCustomerRadius;
    for (const char* point : {"Pickup/1", "Pickup/2", "Pickup/3"}) {
        paths.push_back(Shape2D::Circle(game.PointOf(R::kPickupTable, point), kCustomerRadius));
    }
    for (const Transform* point : Ref(game.Map().GetTransform().Find("Points"))->Children()) {
        if (point->Name().starts_with("SeatWait"))
            paths.push_back(Shape2D::Circle(point->Position2D(), kCustomerRadius));
    }
    return paths;
}

// The cat who stands on a pad to pay must not be taking orders, jumping into the sea or in the customers' way.
TEST(Layout, EveryPayPadLiesClearOfItsBeaconTheHatchAndTheCustomers) {
    Restaurant game(R::SaveWith(0));
    const Shape2D hatch = *ShapeAt(&game.At(R::kHatch).GetTransform());
    const std::vector<Shape2D> paths = CustomerPaths(game);

    int pads = 0;
    for (const StructureDatatable& row : GetData<StructureDatatable>::FindAll()) {
        Transform& structure = game.At(row.ID).GetTransform();
        const std::optional<Shape2D> pad = ShapeAt(structure.Find("Locked/Pad"));
        if (!pad) continue;
        ++pads;
        if (const std::optional<Shape2D> beacon = ShapeAt(&structure)) {
            EXPECT_FALSE(pad->Overlaps(*beacon)) << row.ID << " lies in its own beacon";
        }
        EXPECT_FALSE(pad->Overlaps(hatch)) << row.ID << " lies on the hatch";
        for (const Shape2D& path : paths) EXPECT_FALSE(pad->Overlaps(path)) << row.ID << " lies in the customers' way";
    }
    EXPECT_GT(pads, 20);
}

// Six customers who wait for a chair at once: no one's thought bubble hides the face or the legs of another.
TEST(Layout, TheBubblesOfThoseWhoWaitForAChairTouchNoOtherCat) {
    Restaurant game(R::SaveWith(0));
    const Vec2 cloudAt =
        Vec2(Ref(game.Spawn("{template: ThoughBubble/Bubble}").GetTransform().Find("Cloud"))->LocalPosition());
    const Vec2 cloudSize{1.27f, 1.19f};                                 // its sprite's
    const Rect body = Rect::FromCorners({-0.5f, -0.1f}, {0.5f, 1.1f});  // all but the ears, from the feet
    std::vector<Vec2> spots;
    for (const Transform* point : Ref(game.Map().GetTransform().Find("Points"))->Children()) {
        if (point->Name().starts_with("SeatWait")) spots.push_back(point->Position2D());
    }
    ASSERT_EQ(spots.size(), 6u);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Rect cloud = Rect::Around(spots[i] + cloudAt, cloudSize);
        for (std::size_t j = 0; j < spots.size(); ++j) {
            if (i == j) continue;
            const Rect other = Rect::FromCorners(spots[j] + body.Min(), spots[j] + body.Max());
            EXPECT_FALSE(cloud.Overlaps(other)) << "the bubble at " << i + 1 << " on the cat at " << j + 1;
        }
    }
}

}  // namespace
}  // namespace saltpaw

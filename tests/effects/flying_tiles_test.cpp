// Flying cells: the curve and tweens on the clock, the frame a flight leaves in, what
// becomes of its cell, and flights that outlive their level.

#include <gtest/gtest.h>

#include <memory>

#include "effects_fixture.h"
#include "puzzle/level.h"

namespace {

using effectstest::EffectsTest;

class FlyingTiles : public EffectsTest {};

std::shared_ptr<TFlyingTile> flyFill(const std::shared_ptr<TTile>& cell, int life, int delay) {
    // From (0, 0) to (100, 0) through (50, 100), growing and turning.
    return createFlyingTile(cell, 0, 0, 100, 0, 50, 100, 0.5f, 1.5f, 0, 1, 0, 90, life, delay);
}

TEST_F(FlyingTiles, AFlightFollowsItsCurveOnTheClock) {
    auto cell = std::make_shared<TTile>();
    auto flight = flyFill(cell, 1000, 0);
    _updateFlyingTiles();
    EXPECT_TRUE(flight->started);
    EXPECT_FLOAT_EQ(flight->scale, 0.5f);
    wait(500);
    _updateFlyingTiles();
    EXPECT_FLOAT_EQ(flight->per, 0.5f);
    // A quarter of the start, half the control point and a quarter of the end.
    EXPECT_FLOAT_EQ(flight->x, 0.5f * 50 + 0.25f * 100);
    EXPECT_FLOAT_EQ(flight->y, 50);
    EXPECT_FLOAT_EQ(flight->scale, 1);
    EXPECT_FLOAT_EQ(flight->rot, 45);
    EXPECT_FLOAT_EQ(flight->alpha, 0.5f);
}

TEST_F(FlyingTiles, AFlightStaysOneUpdateAtItsEndThenLeaves) {
    auto cell = std::make_shared<TTile>();
    auto flight = flyFill(cell, 100, 0);
    _updateFlyingTiles();
    EXPECT_TRUE(cell->inFlight());  // a linked Fill cell draws nothing of its own
    wait(150);
    _updateFlyingTiles();
    EXPECT_EQ(flyingTiles.size(), 1u);
    EXPECT_TRUE(flight->bylo);
    EXPECT_FLOAT_EQ(flight->x, 100);
    _updateFlyingTiles();
    EXPECT_TRUE(flyingTiles.empty());
    EXPECT_FALSE(cell->inFlight());  // back in its place
}

TEST_F(FlyingTiles, AWaitingFlightDoesNotMove) {
    auto cell = std::make_shared<TATile>();
    auto flight = CreateFlyingATile(cell, 10, 20, 10, 900, 10, 20, 1, 1, 1, 0, 0, 0, 1000, 505);
    wait(504);
    _updateFlyingTiles();
    EXPECT_FALSE(flight->started);
    EXPECT_FLOAT_EQ(flight->x, 0);
    EXPECT_EQ(flight->time, 0);
    wait(1);
    _updateFlyingTiles();
    EXPECT_TRUE(flight->started);
    EXPECT_EQ(flight->time, now());
}

TEST_F(FlyingTiles, APicrossCellStaysWithItsFlightForTheRestOfTheLevel) {
    auto cell = std::make_shared<TATile>();
    CreateFlyingATile(cell, 0, 0, 0, 800, 0, 800, 1, 1, 1, 1, 0, 0, 100, 0);
    EXPECT_TRUE(cell->inFlight());
    for (int i = 0; i < 3; ++i) {
        wait(100);
        _updateFlyingTiles();
    }
    EXPECT_TRUE(flyingTiles.empty());
    EXPECT_TRUE(cell->inFlight());
    cell->ShowMe(0);
    EXPECT_FALSE(cell->update());  // it no longer updates or decides itself
    EXPECT_FALSE(cell->odkryte);
    cell->draw();  // and draws nothing: its flight ended
}

TEST_F(FlyingTiles, FlightsOutliveTheirLevelAndEndTogether) {
    // The falling cells of a lost level: the level goes while they are in the air.
    auto level = std::make_unique<TLevel>();
    level->atiles.assign(3, std::vector<std::shared_ptr<TATile>>(3));
    for (auto& row : level->atiles) {
        for (auto& cell : row) {
            cell = std::make_shared<TATile>();
            cell->_level = level.get();
            CreateFlyingATile(cell, 10, 10, 10, 900, 10, 10, 1, 1, 1, 0, 0, 90, 200, 0);
        }
    }
    auto fill = std::make_shared<TTile>();
    fill->_level = level.get();
    level->tile = {{fill}};
    flyFill(fill, 400, 0);
    const std::weak_ptr<TATile> watched = level->atiles[1][1];
    level.reset();
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(fill->_level, nullptr);

    int frames = 0;
    while (!flyingTiles.empty() && frames < 100) {
        wait(17);
        _updateFlyingTiles();
        _drawFlyingTiles();
        ++frames;
    }
    EXPECT_TRUE(flyingTiles.empty());
    EXPECT_TRUE(watched.expired());  // the last flight let its cell go
}

}  // namespace

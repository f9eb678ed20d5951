#pragma once

#include "platform/core/math.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// The one street plan of the city, which its meshes, colliders, traffic, pedestrians, races and maps all read.
/// The ground lies at y = 0; plan points are (x, z) in metres. Streets run along a grid; the ring road closes it.
///
/// How its readers use it:
/// - Traffic: each segment is a two-way path whose points come from `lanePoints` (its lanes are `widthDistance`
///   apart); each junction is an intersection whose ways, by heading, are the segments in `Junction::ways`, and
///   whose lights run where `Junction::lights` is set.
/// - Pedestrians walk `pavementLoop` of a block and cross at `crossings`.
/// - Races follow `routePoints` of a route, and start on its first segment.
/// - Maps draw `blocks`, `buildings` and the roads between; the car starts at `startPoints`; markers go at
///   `markerSpots`.
namespace korvanta::content::city {

enum class RoadKind { Ring, Avenue, Street };

/// The cross-section of a kind of road.
struct RoadSpec {
    int lanesEachWay;
    float laneWidth;
    float median; ///< Between the two directions.
    float pavement;
    int speedLimit; ///< km/h
    float width() const { return 2 * float(lanesEachWay) * laneWidth + median; }
    /// From the centre line to the far side of the pavement.
    float reach() const { return width() / 2 + pavement; }
};
const RoadSpec& specOf(RoadKind kind);

/// North, east, south and west: the ways out of a junction, in that order.
enum Heading { North, East, South, West };
inline constexpr std::array<Vec2, 4> headingVectors{Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}};

/// Where roads meet.
struct Junction {
    Vec2 at;
    std::array<int, 4> ways{-1, -1, -1, -1}; ///< The segment that leaves by each heading, or -1.
    bool lights = false;                     ///< Run by traffic lights, with crossings on every way.

    int wayCount() const;
    /// The widest road that meets here, across each axis: how far its mouth lies from the middle.
    Vec2 halfSize;
};

/// A stretch of road between two junctions, with lanes both ways. Its forward lanes run from `from` to `to`.
struct Segment {
    std::string street;
    RoadKind kind;
    int from, to; ///< Junctions.

    Vec2 start, end; ///< Where it leaves the junctions' squares, on its centre line.
    Vec2 direction() const { return normalize(end - start); }
    Vec2 right() const { return {direction().y, -direction().x}; }
    float length() const { return distance(start, end); }
};

/// One lane of a segment, in the direction that it is driven.
struct Lane {
    int segment;
    bool forward; ///< From the segment's `from` to its `to`.
    int index;    ///< 0 is next to the centre line.
    Vec2 start, end;
    float width;
    Vec2 direction() const { return normalize(end - start); }
};

enum class Use { Towers, Shops, Houses, Park, Harbour };

/// The land between streets, inside the kerbs. Neighbouring blocks of a park or a harbour are one.
struct Block {
    Use use;
    Rect kerb; ///< The outer edge of its pavement.
    Rect lot;  ///< Inside the pavement.
};

enum class BuildingKind { Tower, Shop, House, Shed };

/// A flat roof, which one can stand on, lies this much above the top of its building's walls.
inline constexpr float roofThickness = 0.5f;

/// A building's footprint and height, laid out once so that roofs and walls are known to every reader.
struct Building {
    BuildingKind kind;
    Rect footprint;
    float height; ///< To the top of the walls. Houses have pitched roofs, the others flat ones.
    int facing;   ///< The heading of its front, towards the street.
    int look;     ///< Chooses colours and details.
};

/// A zebra crossing at a junction's mouth.
struct Crossing {
    int junction, segment;
    Vec2 center;
    Vec2 across; ///< Unit, along the walk.
    float length, width;
};

/// A place and heading on the ground.
struct Spot {
    std::string name;
    Vec3 position;
    float yaw; ///< Degrees, 0 facing +Z, 90 facing +X.
};

enum class MissionKind { Stunt, Race, TimeChallenge, Spider, Archery };

/// Where a mission marker can stand: beside the road for vehicle missions, on a pavement or a roof on foot.
struct MarkerSpot {
    MissionKind kind;
    Spot spot;
};

/// A closed course along the streets, through these junctions in order.
struct RaceRoute {
    std::string name;
    std::vector<int> junctions;
};

/// Something that stops cars and walkers at the city's rim: a wall or a railing over the water.
struct Edge {
    Vec2 from, to;
    float height;
    bool railing; ///< Over water; otherwise a wall.
};

enum class Surface { Road, Pavement, Grass, Quay, Water, Building, Outside };

/// The whole plan. Indices into its lists are stable: the same build gives the same plan.
struct StreetPlan {
    Rect bounds;    ///< Inside the edges.
    float ring = 0; ///< The ring road's centre lines lie at x and z = ±ring.
    /// From the middle of the city to the outer kerb of the ring road, along x or z.
    float ringKerb() const { return ring + specOf(RoadKind::Ring).width() / 2; }
    std::vector<Junction> junctions;
    std::vector<Segment> segments;
    std::vector<Lane> lanes;
    std::vector<Block> blocks;
    std::vector<Building> buildings;
    std::vector<Crossing> crossings;
    std::vector<Spot> startPoints;     ///< For the player's car, on the right-hand lane.
    std::vector<Spot> bikeStartPoints; ///< For the motorbike, one beside each of the car's: ahead in its lane.
    std::vector<MarkerSpot> markerSpots;
    std::vector<RaceRoute> raceRoutes;
    std::vector<Edge> edges;
    Rect water; ///< The sea south of the quay, at `waterLevel`.
    float waterLevel = -2.5f;
    float kerbHeight = 0.15f;

    /// What lies at a point of the ground.
    Surface surfaceAt(Vec2 point) const;
    /// The lane whose strip holds the point, if any.
    std::optional<int> laneAt(Vec2 point) const;
    /// Points along a lane's middle, at most `spacing` apart, both ends included: a traffic path's nodes.
    std::vector<Vec2> lanePoints(int lane, float spacing) const;
    /// Points along the middle of a block's pavement, all round it: a pedestrian path.
    std::vector<Vec2> pavementLoop(int block) const;
    /// A race route's waypoints on its right-hand lanes, closed: the last leads back to the first.
    std::vector<Vec2> routePoints(const RaceRoute& route, float spacing) const;
    /// The segment that joins two junctions, if any.
    std::optional<int> segmentBetween(int first, int second) const;
};

const StreetPlan& cityPlan();

} // namespace korvanta::content::city

// The cast generator's recipes: a person's look (assets/cast/people/<name>.look) and a pose
// (assets/cast/poses/<resource path>.pose), which may include kits (assets/cast/kits/<name>.kit). The language is described in tools/castgen/README.md.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Where a statement was written, for errors.
struct RecipePlace {
    std::string file;
    int line = 0;
};

struct Point {
    double x = 0;
    double y = 0;
};

// Placement of a part or a group: anchored at a joint of the rig (or the rig's origin), moved by `at`,
// then rotated and scaled about that point.
struct Placement {
    std::string joint;  // empty: the rig's origin, the ground point between the feet
    Point at;
    double rotate = 0;  // degrees, clockwise as on screen
    Point scale{1, 1};
    bool flip = false;  // mirrored left to right
    double opacity = 1;
    std::string person;  // "as NAME": drawn in this person's look instead of the pose's (a crowd, a pair)
};

// "clip X Y W H [R]": a group's lines are cut to this rounded rectangle, in the group's coordinates.
struct Clip {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double radius = 0;
};

// One drawn thing of a pose: a part (by name, or "$slot" for the person's part in that slot) or a group of them.
struct PoseItem {
    RecipePlace place;
    std::string part;  // empty for a group
    Placement placement;
    std::vector<PoseItem> children;  // a group's items, in drawing order
    std::optional<Clip> clip;        // groups only
    std::map<std::string, std::string> colours;  // a group's changes to the look, for its lines only
    std::map<std::string, std::string> slots;
};

struct Look {
    std::string name;
    std::map<std::string, std::string> colours;  // name -> #rrggbb
    std::map<std::string, Point> joints;          // rig positions, y grows downwards, origin between the feet
    std::map<std::string, std::string> slots;     // slot -> part name ("none" for nothing)
    Point scale{1, 1};
};

struct Pose {
    RecipePlace place;  // the file
    std::string person;
    RecipePlace personPlace;
    double width = 0;
    double height = 0;
    Point ground;                 // where the rig's origin lands on the canvas
    std::optional<Point> pivot;   // written as the art's data-pivot
    Point scale{1, 1};            // on top of the look's
    std::map<std::string, std::string> colours;  // overrides of the look's
    std::map<std::string, std::string> slots;    // overrides of the look's
    std::vector<PoseItem> items;                 // in drawing order
    std::vector<std::filesystem::path> includes;  // the kits it included
};

// Both throw ToolError naming the file and line of anything they cannot take.
Look LoadLook(const std::filesystem::path& path);
// A pose's "include KIT" reads kitDir/KIT.kit in place.
Pose LoadPose(const std::filesystem::path& path, const std::filesystem::path& kitDir);
Look ParseLook(const std::string& text, const std::string& file, const std::string& name);
Pose ParsePose(const std::string& text, const std::string& file, const std::filesystem::path& kitDir);

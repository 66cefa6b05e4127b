/*
 * Maps parameter item numbers to descriptors: value type, inheritance flag, feed unit item,
 * feed-rate type and name. A constant table is loaded into one registry, made on first use, which
 * gives each item a dense slot and keeps a sparse array from number to slot. After each change the
 * registry hands the addresses of its arrays to a global that inline lookups read. Tests can add
 * or overwrite items, and a host reset loads the table again. Code that grows the arrays has to
 * renew the name pointers and publish again before the next lookup.
 */
#include "items.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"

#include <string>
#include <vector>

namespace {

// Goes to ERROR_raise with __LINE__ as the place of an error. Both raises below carry the same
// error code, so the line and the message text are what tell a rejected definition from a failed
// lookup.
const char* const kFile = "items";
// Upper bound, itself excluded: 1 << 20 is 1048576, so 1048575 is the largest number that can be
// defined. The array from number to slot holds one int for each number up to the largest one
// defined, so this bound also limits that array, to 4 MiB with four-byte ints.
constexpr int kMaxIndex = 1 << 20;

// One row of the constant table. The defaults of the last two fields let a row stop after the
// name, as the row of item 265 does. Rows are written as plain lists of values, so the order of
// the fields here is the order of the values there: a new field belongs at the end, with a
// default, or the existing rows have to change with it.
struct Seed {
    // Item number, the key by which callers name the item. It has to lie in the range that define
    // accepts. Two rows with the same number would not make two items: the later row would
    // overwrite the descriptor of the earlier one, in the earlier one's slot.
    int index;
    // One of the PARAM_TYPE codes, passed on to the descriptor as it is, without a check. It is
    // independent of the feed-rate type below: item 2674 has PARAM_TYPE_FEED and no feed-rate
    // type, while 2660 has PARAM_TYPE_LENGTH and does have one.
    int type;
    // Copied into can_inherit and not read by the registry itself. Related rows can differ: the
    // stepover distance, 272, has true and the stepover type, 270, has false, so the flag has to
    // be chosen for each item and cannot be taken over from a neighbouring row.
    bool canInherit;
    // Points at a string literal, which lives as long as the program. The registry copies the text
    // all the same, because a name defined by a test comes from a string that is gone when the
    // defining call ends; with a copy, both sources follow one rule.
    const char* name;
    // Item number, not slot, of the item that holds this item's unit, or -1 for none. It is stored
    // without a lookup, so a row may name an item that comes later: 2660 names 2661, which is the
    // next row. For the same reason loading does not notice a wrong number; whoever adds a pair
    // has to see that the unit item has a row of its own.
    int unitIndex = -1;
    // Feed-rate type, or -1 for none. In many rows it equals the item's own number, as with 17,
    // but it must not be derived from it: the drive chain cut feed, 69, has type 17 as well, so
    // two items can share a type.
    int feedrateType = -1;
};

// The known items. Later work appends here; tests use HOST_define_item.
const Seed kItems[] = {
    // Feed rates: a feed value each; rapid-move feeds are 11 to 16, cut-feed-type 9, 18, 19.
    {9, PARAM_TYPE_FEED, true, "side cut feed", -1, 9},
    {10, PARAM_TYPE_FEED, true, "rapid feed", -1, 10},
    {11, PARAM_TYPE_FEED, true, "engage feed", -1, 11},
    {12, PARAM_TYPE_FEED, true, "retract feed", -1, 12},
    {13, PARAM_TYPE_FEED, true, "approach feed", -1, 13},
    {14, PARAM_TYPE_FEED, true, "departure feed", -1, 14},
    {15, PARAM_TYPE_FEED, true, "return feed", -1, 15},
    {16, PARAM_TYPE_FEED, true, "traversal feed", -1, 16},
    {17, PARAM_TYPE_FEED, true, "cut feed", -1, 17},
    {18, PARAM_TYPE_FEED, true, "first cut feed", -1, 18},
    {19, PARAM_TYPE_FEED, true, "stepover feed", -1, 19},
    {2660, PARAM_TYPE_LENGTH, true, "rapid feed length", 2661, 2660},
    {2661, PARAM_TYPE_INT, true, "unit of the rapid feed length"},
    {7385, PARAM_TYPE_INT, true, "rapid output mode"},
    // Motion output.
    {55, PARAM_TYPE_INT, false, "motion output type"},
    {56, PARAM_TYPE_INT, false, "join NURBS segments"},
    {57, PARAM_TYPE_LENGTH, false, "NURBS fit tolerance"},
    {58, PARAM_TYPE_DOUBLE, false, "NURBS angle tolerance"},
    {71, PARAM_TYPE_INT, false, "spline fit tolerance type"},
    {72, PARAM_TYPE_INT, false, "spline line output type"},
    {73, PARAM_TYPE_INT, false, "spline arc output type"},
    {74, PARAM_TYPE_DOUBLE, false, "spline fit tolerance percent"},
    {75, PARAM_TYPE_LENGTH, false, "spline fit tolerance value"},
    {109, PARAM_TYPE_2D, true, "intol and outtol"},
    // Event slots and their status items.
    {114, PARAM_TYPE_TAG, false, "start of path events"},
    {115, PARAM_TYPE_TAG, false, "end of path events"},
    {117, PARAM_TYPE_LOGICAL, false, "output load tool"},
    {121, PARAM_TYPE_TAG, false, "group start events"},
    {122, PARAM_TYPE_TAG, false, "group end events"},
    {132, PARAM_TYPE_TAG, false, "start events"},
    {133, PARAM_TYPE_TAG, false, "end events"},
    {1600, PARAM_TYPE_TAG, false, "post commands"},
    {3581, PARAM_TYPE_INT, false, "status of start events 3582"},
    {3582, PARAM_TYPE_TAG, false, "start events 3582"},
    {3583, PARAM_TYPE_INT, false, "status of end events 3584"},
    {3584, PARAM_TYPE_TAG, false, "end events 3584"},
    {3585, PARAM_TYPE_INT, false, "status of end events 3586"},
    {3586, PARAM_TYPE_TAG, false, "end events 3586"},
    {3587, PARAM_TYPE_INT, false, "status of start events 3588"},
    {3588, PARAM_TYPE_TAG, false, "start events 3588"},
    {3591, PARAM_TYPE_INT, false, "status of start events 3592"},
    {3592, PARAM_TYPE_TAG, false, "start events 3592"},
    {3593, PARAM_TYPE_INT, false, "status of end events 3594"},
    {3594, PARAM_TYPE_TAG, false, "end events 3594"},
    {3595, PARAM_TYPE_INT, false, "status of end events 3596"},
    {3596, PARAM_TYPE_TAG, false, "end events 3596"},
    {3800, PARAM_TYPE_INT, false, "status of start events 3801"},
    {3801, PARAM_TYPE_TAG, false, "start events 3801"},
    {3802, PARAM_TYPE_INT, false, "status of end events 3803"},
    {3803, PARAM_TYPE_TAG, false, "end events 3803"},
    {3804, PARAM_TYPE_INT, false, "status of start events 3805"},
    {3805, PARAM_TYPE_TAG, false, "start events 3805"},
    {3806, PARAM_TYPE_INT, false, "status of end events 3807"},
    {3807, PARAM_TYPE_TAG, false, "end events 3807"},
    // Operation framework.
    {278, PARAM_TYPE_INT, false, "cut wall cleanup status"},
    {344, PARAM_TYPE_LENGTH, true, "minimum cut length"},
    {351, PARAM_TYPE_INT, false, "IPW type"},
    {375, PARAM_TYPE_LOGICAL, false, "use tool holder"},
    {1786, PARAM_TYPE_LOGICAL, false, "automatic wall selection"},
    {2033, PARAM_TYPE_TEXT, true, "channel"},
    {2034, PARAM_TYPE_STRING_ARRAY, false, "channel names"},
    {5204, PARAM_TYPE_LENGTH, true, "retract distance"},
    {5206, PARAM_TYPE_POINT, false, "hole axis"},
    {5208, PARAM_TYPE_TAG, false, "cycle event"},
    {5211, PARAM_TYPE_LENGTH, true, "maximum depth distance"},
    {5213, PARAM_TYPE_LENGTH, true, "retract distance on tool axis change"},
    {5217, PARAM_TYPE_INT, false, "hole axis type"},
    {5218, PARAM_TYPE_INT, false, "hole depth type"},
    {5233, PARAM_TYPE_LENGTH, true, "safe clearance"},
    {5500, PARAM_TYPE_INT, false, "optimization method"},
    {5501, PARAM_TYPE_INT, false, "optimization level"},
    {5502, PARAM_TYPE_INT, false, "optimization based on"},
    {5503, PARAM_TYPE_INT, false, "optimization distance"},
    {5550, PARAM_TYPE_LOGICAL, false, "check IPW collisions"},
    // Wire EDM: the cut order and the tabs of the first boundary, one entry per tab.
    {933, PARAM_TYPE_INT, false, "cut order"},
    {954, PARAM_TYPE_TAG_ARRAY, false, "tab start points"},
    {955, PARAM_TYPE_TAG_ARRAY, false, "tab end points"},
    {956, PARAM_TYPE_REAL_ARRAY, false, "tab widths"},
    {963, PARAM_TYPE_TAG_ARRAY, false, "tab thread points"},
    {967, PARAM_TYPE_INT_ARRAY, false, "tab thread methods"},
    {968, PARAM_TYPE_INT_ARRAY, false, "tab methods"},
    // Cut parameters.
    {42, PARAM_TYPE_LENGTH, true, "holder clearance"},
    {265, PARAM_TYPE_LENGTH, true, "part stock"},
    {291, PARAM_TYPE_INT, false, "operation type"},
    {374, PARAM_TYPE_LENGTH, true, "check safe clearance"},
    {7425, PARAM_TYPE_LENGTH, true, "shank clearance"},
    {7426, PARAM_TYPE_LENGTH, true, "neck clearance"},
    // Tool change of operations: a switch item and a value item for each entry.
    {1034, PARAM_TYPE_LENGTH, true, "tool Z offset"},
    {1035, PARAM_TYPE_LENGTH, true, "tool X offset"},
    {1036, PARAM_TYPE_LENGTH, true, "tool Y offset"},
    {1038, PARAM_TYPE_INT, true, "tool number"},
    {1040, PARAM_TYPE_INT, true, "tool adjust register"},
    {1041, PARAM_TYPE_INT, true, "tool cutcom register"},
    {1104, PARAM_TYPE_INT, true, "tool X offset on"},
    {1105, PARAM_TYPE_INT, true, "tool Y offset on"},
    {1107, PARAM_TYPE_INT, true, "tool adjust register on"},
    {1108, PARAM_TYPE_INT, true, "tool cutcom register on"},
    {1155, PARAM_TYPE_LOGICAL, true, "manual tool change"},
    {1156, PARAM_TYPE_INT, true, "tool holder number"},
    {1157, PARAM_TYPE_INT, true, "head designation"},
    {1158, PARAM_TYPE_TEXT, true, "tool change text"},
    {1159, PARAM_TYPE_INT, true, "tool number on"},
    {1160, PARAM_TYPE_INT, true, "tool Z offset on"},
    {1161, PARAM_TYPE_INT, true, "tool holder on"},
    {1162, PARAM_TYPE_INT, true, "tool change text on"},
    {2764, PARAM_TYPE_DOUBLE, true, "turret tool angle"},
    {2765, PARAM_TYPE_INT, true, "turret tool angle on"},
    {2766, PARAM_TYPE_LENGTH, true, "turret tool radius"},
    {2767, PARAM_TYPE_INT, true, "turret tool radius on"},
    // Display layout saved with a group or an operation.
    {3105, PARAM_TYPE_TEXT, false, "layout name"},
    // Stepovers.
    {270, PARAM_TYPE_INT, false, "stepover type"},
    {271, PARAM_TYPE_DOUBLE, true, "scallop height"},
    {272, PARAM_TYPE_LENGTH, true, "stepover distance"},
    {273, PARAM_TYPE_DOUBLE, true, "percent of tool flat"},
    {275, PARAM_TYPE_INT_ARRAY, true, "passes of multiple stepovers"},
    {276, PARAM_TYPE_DOUBLE, false, "angular stepover"},
    {300, PARAM_TYPE_INT, false, "cut pattern"},
    {323, PARAM_TYPE_2D, true, "variable average stepover"},
    {1000, PARAM_TYPE_LENGTH, true, "tool diameter"},
    {1690, PARAM_TYPE_REAL_ARRAY, true, "distances of multiple stepovers"},
    {1760, PARAM_TYPE_INT_ARRAY, false, "number of stepovers"},
    // Cut depths of planar milling and the global depth per cut.
    {236, PARAM_TYPE_INT, false, "cut depth type"},
    {310, PARAM_TYPE_LENGTH, true, "distance from top"},
    {311, PARAM_TYPE_LENGTH, true, "distance from floor"},
    {312, PARAM_TYPE_LENGTH, true, "common depth per cut"},
    {313, PARAM_TYPE_LENGTH, true, "minimum depth per cut"},
    {314, PARAM_TYPE_LENGTH, true, "incremental side stock"},
    {315, PARAM_TYPE_INT, false, "top off critical depths"},
    {342, PARAM_TYPE_LENGTH, true, "global cut depth"},
    {5403, PARAM_TYPE_INT, false, "depth per cut option"},
    {5405, PARAM_TYPE_LENGTH, true, "scallop height of the depth per cut"},
    {5406, PARAM_TYPE_LENGTH, true, "distance below the bottom cut level"},
    // Points, directions and planes: tags of smart objects (lists: tag arrays).
    {1201, PARAM_TYPE_TAG, true, "lower limit plane"},
    {1202, PARAM_TYPE_TAG, true, "tool axis"},
    {1203, PARAM_TYPE_TAG, true, "start point"},
    {1204, PARAM_TYPE_TAG, true, "return point"},
    {1205, PARAM_TYPE_TAG, true, "from point"},
    {1206, PARAM_TYPE_TAG, true, "go-home point"},
    {6104, PARAM_TYPE_TAG, true, "engage vector"},
    {6112, PARAM_TYPE_TAG_ARRAY, true, "engage points"},
    {6113, PARAM_TYPE_TAG_ARRAY, true, "clearance geometry"},
    {6117, PARAM_TYPE_TAG, true, "engage plane"},
    // Feeds and speeds (the tool diameter, 1000, is with the stepovers).
    {124, PARAM_TYPE_DOUBLE, false, "machining time"},
    {1017, PARAM_TYPE_INT, true, "number of flutes"},
    {1042, PARAM_TYPE_INT, true, "spindle direction"},
    {4003, PARAM_TYPE_DOUBLE, true, "surface speed"},
    {4004, PARAM_TYPE_DOUBLE, true, "feed per tooth"},
    {4005, PARAM_TYPE_DOUBLE, true, "spindle speed"},
    {4006, PARAM_TYPE_DOUBLE, true, "engage feed percentage"},
    {4007, PARAM_TYPE_DOUBLE, true, "first cut feed percentage"},
    {4008, PARAM_TYPE_INT, true, "spindle mode"},
    {4009, PARAM_TYPE_TEXT, true, "spindle range"},
    {4010, PARAM_TYPE_TEXT, true, "spindle text"},
    {4013, PARAM_TYPE_INT, true, "spindle speed toggle"},
    {4016, PARAM_TYPE_DOUBLE, true, "approach feed percentage"},
    {4017, PARAM_TYPE_DOUBLE, true, "stepover feed percentage"},
    {4018, PARAM_TYPE_DOUBLE, true, "retract feed percentage"},
    {4019, PARAM_TYPE_DOUBLE, true, "return feed percentage"},
    {4020, PARAM_TYPE_DOUBLE, true, "departure feed percentage"},
    // Cut direction, cut angle and the fixed tool axis.
    {200, PARAM_TYPE_TAG, true, "cut angle direction"},
    {261, PARAM_TYPE_VECTOR, true, "zig direction"},
    {279, PARAM_TYPE_INT, true, "cut side"},
    {280, PARAM_TYPE_INT, true, "tool axis type"},
    {305, PARAM_TYPE_INT, true, "climb or conventional cut"},
    {306, PARAM_TYPE_INT, true, "forward or reverse cut"},
    {316, PARAM_TYPE_INT, true, "cut angle type"},
    {317, PARAM_TYPE_DOUBLE, true, "cut angle"},
    // Corner control.
    {24, PARAM_TYPE_INT, true, "corner control method"},
    {201, PARAM_TYPE_INT, true, "feed compensation on arcs"},
    {202, PARAM_TYPE_INT, true, "corner fillet"},
    {203, PARAM_TYPE_LENGTH, true, "fillet path radius"},
    {205, PARAM_TYPE_DOUBLE, true, "slowdown maximum corner angle"},
    {206, PARAM_TYPE_DOUBLE, true, "slowdown minimum corner angle"},
    {207, PARAM_TYPE_INT, true, "corner slowdown"},
    {208, PARAM_TYPE_INT, true, "slowdown by tool diameter percentage"},
    {209, PARAM_TYPE_DOUBLE, true, "slowdown distance in percent of the tool"},
    {210, PARAM_TYPE_INT, true, "slowdown steps"},
    {211, PARAM_TYPE_LENGTH, true, "slowdown previous tool diameter"},
    {212, PARAM_TYPE_DOUBLE, true, "slowdown feed percentage"},
    {394, PARAM_TYPE_INT, false, "corner loops"},
    {5650, PARAM_TYPE_DOUBLE, true, "maximum feed compensation factor"},
    {5651, PARAM_TYPE_DOUBLE, true, "minimum feed compensation factor"},
    // Turning feeds and speeds: lengths with a unit item each, accelerate and decelerate lengths as feed
    // values, switches, spindle limits and the cut strategies of rough (2800) and finish (2900) turning.
    {2662, PARAM_TYPE_LENGTH, true, "linear feed", 2663, 2662},
    {2663, PARAM_TYPE_INT, true, "unit of the linear feed"},
    {2664, PARAM_TYPE_LENGTH, true, "face feed", 2665, 2664},
    {2665, PARAM_TYPE_INT, true, "unit of the face feed"},
    {2666, PARAM_TYPE_LENGTH, true, "diameter feed", 2667, 2666},
    {2667, PARAM_TYPE_INT, true, "unit of the diameter feed"},
    {2668, PARAM_TYPE_LENGTH, true, "clockwise circular feed", 2669, 2668},
    {2669, PARAM_TYPE_INT, true, "unit of the clockwise circular feed"},
    {2670, PARAM_TYPE_LENGTH, true, "counter-clockwise circular feed", 2671, 2670},
    {2671, PARAM_TYPE_INT, true, "unit of the counter-clockwise circular feed"},
    {2672, PARAM_TYPE_LENGTH, true, "accelerate feed", 2673, 2672},
    {2673, PARAM_TYPE_INT, true, "unit of the accelerate feed"},
    {2675, PARAM_TYPE_LENGTH, true, "decelerate feed", 2676, 2675},
    {2676, PARAM_TYPE_INT, true, "unit of the decelerate feed"},
    {3700, PARAM_TYPE_LENGTH, true, "ramp-in feed", 3701, 3700},
    {3701, PARAM_TYPE_INT, true, "unit of the ramp-in feed"},
    {3702, PARAM_TYPE_LENGTH, true, "ramp-out feed", 3703, 3702},
    {3703, PARAM_TYPE_INT, true, "unit of the ramp-out feed"},
    {3704, PARAM_TYPE_LENGTH, true, "ramp-level feed", 3705, 3704},
    {3705, PARAM_TYPE_INT, true, "unit of the ramp-level feed"},
    {3706, PARAM_TYPE_LENGTH, true, "profile cut feed", 3707, 3706},
    {3707, PARAM_TYPE_INT, true, "unit of the profile cut feed"},
    {3708, PARAM_TYPE_LENGTH, true, "cleanup cut feed", 3709, 3708},
    {3709, PARAM_TYPE_INT, true, "unit of the cleanup cut feed"},
    {3710, PARAM_TYPE_LENGTH, true, "cleanup linear feed", 3711, 3710},
    {3711, PARAM_TYPE_INT, true, "unit of the cleanup linear feed"},
    {3712, PARAM_TYPE_LENGTH, true, "cleanup face feed", 3713, 3712},
    {3713, PARAM_TYPE_INT, true, "unit of the cleanup face feed"},
    {3714, PARAM_TYPE_LENGTH, true, "cleanup diameter feed", 3715, 3714},
    {3715, PARAM_TYPE_INT, true, "unit of the cleanup diameter feed"},
    {3716, PARAM_TYPE_LENGTH, true, "cleanup clockwise circular feed", 3717, 3716},
    {3717, PARAM_TYPE_INT, true, "unit of the cleanup clockwise circular feed"},
    {3718, PARAM_TYPE_LENGTH, true, "cleanup counter-clockwise circular feed", 3719, 3718},
    {3719, PARAM_TYPE_INT, true, "unit of the cleanup counter-clockwise circular feed"},
    {3720, PARAM_TYPE_LENGTH, true, "finish ramp-in feed", 3721, 3720},
    {3721, PARAM_TYPE_INT, true, "unit of the finish ramp-in feed"},
    {3722, PARAM_TYPE_LENGTH, true, "finish ramp-out feed", 3723, 3722},
    {3723, PARAM_TYPE_INT, true, "unit of the finish ramp-out feed"},
    {3724, PARAM_TYPE_LENGTH, true, "finish ramp-level feed", 3725, 3724},
    {3725, PARAM_TYPE_INT, true, "unit of the finish ramp-level feed"},
    {3726, PARAM_TYPE_LENGTH, true, "finish accelerate feed", 3727, 3726},
    {3727, PARAM_TYPE_INT, true, "unit of the finish accelerate feed"},
    {3731, PARAM_TYPE_LENGTH, true, "finish decelerate feed", 3732, 3731},
    {3732, PARAM_TYPE_INT, true, "unit of the finish decelerate feed"},
    {3736, PARAM_TYPE_LENGTH, true, "rough last cut feed", 3737, 3736},
    {3737, PARAM_TYPE_INT, true, "unit of the rough last cut feed"},
    {3430, PARAM_TYPE_LENGTH, true, "round feed", 3431, 3430},
    {3431, PARAM_TYPE_INT, true, "unit of the round feed"},
    {3434, PARAM_TYPE_LENGTH, true, "chamfer feed", 3435, 3434},
    {3435, PARAM_TYPE_INT, true, "unit of the chamfer feed"},
    {3438, PARAM_TYPE_LENGTH, true, "accelerate feed of rounds and chamfers", 3439, 3438},
    {3439, PARAM_TYPE_INT, true, "unit of the accelerate feed of rounds and chamfers"},
    {3441, PARAM_TYPE_LENGTH, true, "decelerate feed of rounds and chamfers", 3442, 3441},
    {3442, PARAM_TYPE_INT, true, "unit of the decelerate feed of rounds and chamfers"},
    {2674, PARAM_TYPE_FEED, true, "accelerate length"},
    {2677, PARAM_TYPE_FEED, true, "decelerate length"},
    {3728, PARAM_TYPE_FEED, true, "finish accelerate length"},
    {3733, PARAM_TYPE_FEED, true, "finish decelerate length"},
    {2708, PARAM_TYPE_INT, true, "maximum approach length on"},
    {2709, PARAM_TYPE_LENGTH, true, "maximum approach length"},
    {2715, PARAM_TYPE_INT, true, "minimum accelerate and decelerate length on"},
    {2716, PARAM_TYPE_LENGTH, true, "minimum accelerate and decelerate length"},
    {3432, PARAM_TYPE_INT, true, "specify maximum round"},
    {3433, PARAM_TYPE_LENGTH, true, "round length"},
    {3436, PARAM_TYPE_INT, true, "specify maximum chamfer"},
    {3437, PARAM_TYPE_LENGTH, true, "chamfer length"},
    {3440, PARAM_TYPE_LENGTH, true, "accelerate length of rounds and chamfers"},
    {3443, PARAM_TYPE_LENGTH, true, "decelerate length of rounds and chamfers"},
    {3444, PARAM_TYPE_INT, true, "also apply to start and end of pass"},
    {3738, PARAM_TYPE_INT, true, "rough last cut for the entire pass"},
    {4011, PARAM_TYPE_DOUBLE, true, "preset spindle speed"},
    {4012, PARAM_TYPE_DOUBLE, true, "maximum spindle speed"},
    {4014, PARAM_TYPE_INT, true, "preset spindle speed toggle"},
    {4021, PARAM_TYPE_INT, true, "engage spindle speed toggle"},
    {4022, PARAM_TYPE_DOUBLE, true, "engage spindle speed"},
    {4100, PARAM_TYPE_INT, true, "automatic spindle direction"},
    {4101, PARAM_TYPE_INT, true, "spindle direction of turning"},
    {2800, PARAM_TYPE_INT, false, "cut strategy of rough turning"},
    {2900, PARAM_TYPE_INT, false, "cut strategy of finish turning"},
    // Wire-EDM feeds: the feed-rates option and the units switch.
    {945, PARAM_TYPE_INT, true, "feed rates option"},
    {946, PARAM_TYPE_INT, true, "feed units switch"},
    // Small items of milling cut parameters: the value-builder items and the items they write themselves.
    {226, PARAM_TYPE_INT, true, "lower limit mode"},
    {229, PARAM_TYPE_INT, true, "lower limit action"},
    {348, PARAM_TYPE_LENGTH, true, "minimum traverse across voids"},
    {366, PARAM_TYPE_DOUBLE, true, "steep angle"},
    {367, PARAM_TYPE_LENGTH, true, "valley overlap distance"},
    {368, PARAM_TYPE_LENGTH, true, "valley merge distance"},
    {369, PARAM_TYPE_LENGTH, true, "steep overlap distance"},
    {370, PARAM_TYPE_LENGTH, true, "steep merge distance"},
    {384, PARAM_TYPE_DOUBLE, true, "ramp angle level to level"},
    {391, PARAM_TYPE_LENGTH, true, "trochoidal path width"},
    {398, PARAM_TYPE_LENGTH, true, "maximum cut traverse"},
    {401, PARAM_TYPE_DOUBLE, true, "ramp down angle (radians)"},
    {402, PARAM_TYPE_DOUBLE, true, "ramp up angle (radians)"},
    {408, PARAM_TYPE_INT, true, "multi-depth passes"},
    {414, PARAM_TYPE_LENGTH, true, "multi-depth increment"},
    {421, PARAM_TYPE_INT, true, "cut sequence"},
    {425, PARAM_TYPE_LENGTH, true, "step-up distance"},
    {451, PARAM_TYPE_LENGTH, true, "trochoidal stepover"},
    {455, PARAM_TYPE_LENGTH, true, "trochoidal minimum path width"},
    {931, PARAM_TYPE_INT, true, "number of finish passes"},
    {5701, PARAM_TYPE_LENGTH, true, "extend at edges distance"},
    {5767, PARAM_TYPE_LENGTH, true, "finish stepover"},
    {5768, PARAM_TYPE_INT, true, "small area avoidance status"},
    {5769, PARAM_TYPE_LENGTH, true, "small area size"},
    {5791, PARAM_TYPE_INT, true, "Z-axis smoothing option"},
    {5792, PARAM_TYPE_LENGTH, true, "Z-axis smoothing radius"},
    {5793, PARAM_TYPE_DOUBLE, true, "Z-axis smoothing ramp angle"},
    // Non-cutting-move objects and their engage, retract, traverse, approach and departure data.
    {224, PARAM_TYPE_LENGTH, true, "minimum ramp length"},
    {1341, PARAM_TYPE_DOUBLE, true, "ramp angle"},
    {6100, PARAM_TYPE_INT, true, "move type"},
    {6101, PARAM_TYPE_LENGTH, true, "move length"},
    {6102, PARAM_TYPE_LENGTH, true, "move height"},
    {6103, PARAM_TYPE_LENGTH, true, "maximum width"},
    {6105, PARAM_TYPE_DOUBLE, true, "swing angle"},
    {6106, PARAM_TYPE_LENGTH, true, "arc radius"},
    {6107, PARAM_TYPE_DOUBLE, true, "arc angle"},
    {6108, PARAM_TYPE_LENGTH, true, "helix diameter"},
    {6109, PARAM_TYPE_INT, true, "trim"},
    {6110, PARAM_TYPE_INT, true, "start at arc center"},
    {6111, PARAM_TYPE_LENGTH, true, "effective distance"},
    {6115, PARAM_TYPE_DOUBLE, true, "maximum tool axis change"},
    {6118, PARAM_TYPE_INT, true, "use maximum width"},
    {6119, PARAM_TYPE_LENGTH, true, "minimum clearance"},
    {6120, PARAM_TYPE_INT, true, "use effective distance"},
    {6121, PARAM_TYPE_INT, true, "smoothing"},
    {6122, PARAM_TYPE_LENGTH, true, "linear extension"},
    {6123, PARAM_TYPE_LENGTH, true, "transfer region distance"},
    {6124, PARAM_TYPE_LENGTH, true, "smoothing radius"},
    {6125, PARAM_TYPE_DOUBLE, true, "helical ramp angle"},
    {6126, PARAM_TYPE_INT, true, "limit to cut region"},
    {6129, PARAM_TYPE_INT, true, "height from"},
    // Avoidance points of an operation: their status, tool axis and tool-axis usage.
    {27, PARAM_TYPE_INT, true, "from point status"},
    {29, PARAM_TYPE_INT, true, "from tool axis usage"},
    {32, PARAM_TYPE_INT, true, "return point status"},
    {33, PARAM_TYPE_INT, true, "return tool axis usage"},
    {34, PARAM_TYPE_INT, true, "go-home point status"},
    {36, PARAM_TYPE_INT, true, "go-home tool axis usage"},
    {47, PARAM_TYPE_INT, true, "start point status"},
    {1215, PARAM_TYPE_TAG, true, "from tool axis"},
    {1216, PARAM_TYPE_TAG, true, "go-home tool axis"},
    // Cutter compensation of an operation; the tracking points of a tool.
    {230, PARAM_TYPE_INT, true, "cutter compensation"},
    {231, PARAM_TYPE_DOUBLE, true, "minimum cutcom angle"},
    {232, PARAM_TYPE_LENGTH, true, "minimum cutcom move"},
    {235, PARAM_TYPE_INT, true, "output cutcom plane"},
    {386, PARAM_TYPE_INT, true, "suppress cutcom"},
    {2401, PARAM_TYPE_INT, true, "output contact point"},
    {2402, PARAM_TYPE_INT, true, "tracking point type"},
    {1060, PARAM_TYPE_TAG_ARRAY, false, "tracking points"},
    {1061, PARAM_TYPE_TAG_ARRAY, false, "tracking point"},
    // Region start and predrill points of a planar-type operation, and its overlap distance.
    {215, PARAM_TYPE_LENGTH, true, "overlap distance"},
    {247, PARAM_TYPE_INT, true, "predrill points output"},
    {320, PARAM_TYPE_INT, true, "has predrill points"},
    {321, PARAM_TYPE_INT, true, "has region start points"},
    {322, PARAM_TYPE_INT, true, "default region start"},
    {3041, PARAM_TYPE_LENGTH, true, "region start effective distance"},
    {3042, PARAM_TYPE_INT, true, "region start uses effective distance"},
    {3051, PARAM_TYPE_LENGTH, true, "predrill effective distance"},
    {3052, PARAM_TYPE_INT, true, "predrill uses effective distance"},
    // Milling cut parameters that the operation reads and writes, and their value-builder items.
    {264, PARAM_TYPE_LENGTH, true, "floor stock"},
    {266, PARAM_TYPE_LENGTH, true, "blank distance"},
    {267, PARAM_TYPE_LENGTH, true, "blank overhang"},
    {283, PARAM_TYPE_LENGTH, true, "maximum cut step"},
    {318, PARAM_TYPE_LENGTH, true, "blank stock"},
    {330, PARAM_TYPE_LENGTH, true, "check stock"},
    {331, PARAM_TYPE_LENGTH, true, "trim stock"},
    {337, PARAM_TYPE_INT, true, "boundary approximation"},
    {355, PARAM_TYPE_LENGTH, true, "minimum material thickness"},
    {376, PARAM_TYPE_LENGTH, true, "part stock offset"},
    {377, PARAM_TYPE_INT, true, "use previous 2D IPW"},
    {395, PARAM_TYPE_LENGTH, true, "cut area extension distance"},
    {417, PARAM_TYPE_LENGTH, true, "merge distance"},
    {453, PARAM_TYPE_DOUBLE, true, "stepover limit"},
    {3018, PARAM_TYPE_LENGTH, true, "wall stock"},
    {3031, PARAM_TYPE_LENGTH, true, "text depth"},
    {5700, PARAM_TYPE_INT, true, "extend at edges type"},
    {7083, PARAM_TYPE_LENGTH, true, "hub stock"},
    {7084, PARAM_TYPE_LENGTH, true, "shroud stock"},
    {7085, PARAM_TYPE_LENGTH, true, "blade stock"},
    {7086, PARAM_TYPE_LENGTH, true, "blend stock"},
    {7105, PARAM_TYPE_LENGTH, true, "distance from leading edge"},
    {7106, PARAM_TYPE_LENGTH, true, "distance from trailing edge"},
    {7132, PARAM_TYPE_DOUBLE, true, "blade roll angle (radians)"},
    {7363, PARAM_TYPE_DOUBLE, true, "rotary maximum angle limit (radians)"},
    {7364, PARAM_TYPE_DOUBLE, true, "rotary minimum angle limit (radians)"},
    {7411, PARAM_TYPE_LENGTH, true, "tool run-on"},
    {7412, PARAM_TYPE_INT, true, "tool run-off type"},
    {7413, PARAM_TYPE_LENGTH, true, "tool run-off"},
    {7414, PARAM_TYPE_LENGTH, true, "single pass offset"},
    // Tool-axis tilt and tool-axis change (the type is item 280).
    {284, PARAM_TYPE_DOUBLE, true, "maximum tool axis change (radians)"},
    {288, PARAM_TYPE_DOUBLE, true, "tool axis tilt angle (radians)"},
    {298, PARAM_TYPE_DOUBLE, true, "maximum corner angle (radians)"},
    {299, PARAM_TYPE_DOUBLE, true, "minimum tool axis change (radians)"},
    {1799, PARAM_TYPE_DOUBLE, true, "tilt angle of the tool axis change (radians)"},
    {5781, PARAM_TYPE_LENGTH, true, "maximum wall height"},
    {5782, PARAM_TYPE_TAG_ARRAY, true, "tool axis tilt point or curves"},
    // Blank of a milling geometry group.
    {59, PARAM_TYPE_TAG, true, "machine coordinate system"},
    {380, PARAM_TYPE_INT, true, "blank definition method"},
    {381, PARAM_TYPE_DOUBLE, true, "blank offset from part"},
    {382, PARAM_TYPE_REAL_ARRAY, true, "bounding block offsets"},
    {7386, PARAM_TYPE_INT, true, "bounding block orientation"},
    {7387, PARAM_TYPE_TAG, true, "bounding block coordinate system"},
    {7416, PARAM_TYPE_LENGTH, true, "derived blank offset below"},
    {7417, PARAM_TYPE_LENGTH, true, "derived blank offset above"},
    {7418, PARAM_TYPE_INT, true, "derived blank direction type"},
    {7419, PARAM_TYPE_TAG, true, "derived blank direction"},
    {7430, PARAM_TYPE_TAG, true, "blank in-process workpiece flow"},
    // Surface contouring: the contouring method, the drive methods' cut pattern and stepovers, and the
    // spiral, radial-cut and user-function drives.
    {373, PARAM_TYPE_INT, false, "contouring method"},
    {1713, PARAM_TYPE_INT, false, "drive cut pattern"},
    {281, PARAM_TYPE_INT, false, "stepover applied option"},
    {1706, PARAM_TYPE_LENGTH, true, "maximum stepover"},
    {1707, PARAM_TYPE_LENGTH, true, "minimum stepover"},
    {1766, PARAM_TYPE_LENGTH, true, "scallop horizontal limit"},
    {1767, PARAM_TYPE_LENGTH, true, "scallop vertical limit"},
    {1795, PARAM_TYPE_LENGTH, true, "maximum spiral radius"},
    {1796, PARAM_TYPE_POINT, false, "spiral centre"},
    {1751, PARAM_TYPE_INT, false, "radial boundary direction"},
    {1753, PARAM_TYPE_LENGTH, true, "radial band width right"},
    {1754, PARAM_TYPE_LENGTH, true, "radial band width left"},
    {1792, PARAM_TYPE_TEXT, false, "user function environment variable"},
    // Curve drive (the chains' cut feed, steps along the curves, start and end percentages) and the interpolated
    // drive data (flow and cross curves, their method, the stepping, extensions, tolerances, tool position,
    // directions, material side).
    {69, PARAM_TYPE_FEED, true, "drive chain cut feed", -1, 17},
    {1740, PARAM_TYPE_INT, true, "curve drive number of segments"},
    {1741, PARAM_TYPE_INT, false, "curve drive step type"},
    {1742, PARAM_TYPE_DOUBLE, true, "curve drive start percentage"},
    {1743, PARAM_TYPE_DOUBLE, true, "curve drive end percentage"},
    {1744, PARAM_TYPE_DOUBLE, true, "curve drive step tolerance"},
    {3034, PARAM_TYPE_TAG_ARRAY, true, "flow curves"},
    {3035, PARAM_TYPE_TAG_ARRAY, true, "cross curves"},
    {3036, PARAM_TYPE_INT, false, "flow and cross curves stored"},
    {1756, PARAM_TYPE_INT, false, "drive surface extension method"},
    {1757, PARAM_TYPE_REAL_ARRAY, false, "drive surface extensions"},
    {1758, PARAM_TYPE_INT, false, "drive surface cut direction"},
    {1759, PARAM_TYPE_INT, false, "drive surface step method"},
    {1761, PARAM_TYPE_DOUBLE, false, "drive surface step intol"},
    {1762, PARAM_TYPE_DOUBLE, false, "drive surface step outtol"},
    {1763, PARAM_TYPE_INT, false, "drive surface tool position"},
    {1764, PARAM_TYPE_INT, false, "drive surface corner"},
    {1765, PARAM_TYPE_INT, false, "drive surface stepover direction"},
    {285, PARAM_TYPE_INT, false, "material side"},
    // Helical milling of holes: cut direction, the top and bottom offsets (an option and a value each,
    // the value a distance or a number of teeth), continuous cut, and the axial stepover of cylinder and
    // thread milling (the radial one shares the milling stepover items).
    {405, PARAM_TYPE_INT, true, "cut direction"},
    {7221, PARAM_TYPE_INT, true, "top offset option"},
    {7222, PARAM_TYPE_DOUBLE, true, "top offset value"},
    {7223, PARAM_TYPE_INT, true, "bottom offset option"},
    {7224, PARAM_TYPE_DOUBLE, true, "bottom offset value"},
    {7234, PARAM_TYPE_INT, true, "continuous cut"},
    {7235, PARAM_TYPE_INT, true, "number of axial stepovers"},
    {7236, PARAM_TYPE_INT, false, "axial stepover type"},
    {7237, PARAM_TYPE_LENGTH, true, "axial stepover distance"},
    {7238, PARAM_TYPE_DOUBLE, true, "axial stepover percent"},
    {7245, PARAM_TYPE_LENGTH, true, "axial stepover tool-dependent distance"},
    {7246, PARAM_TYPE_INT_ARRAY, true, "passes of multiple axial stepovers"},
    {7247, PARAM_TYPE_REAL_ARRAY, true, "distances of multiple axial stepovers"},
    // Machine, head, pocket and turret groups (the pocket's registers are 1038, 1040 and 1041; the channel 2033
    // and its names 2034).
    {1090, PARAM_TYPE_INT, false, "adjust register type"},
    {1091, PARAM_TYPE_INT, false, "cutcom register type"},
    {2010, PARAM_TYPE_TEXT, true, "carrier name"},
    {2011, PARAM_TYPE_INT, false, "turret work plane type"},
    {2012, PARAM_TYPE_TAG, false, "turret work plane"},
    {2020, PARAM_TYPE_TEXT, false, "pocket identifier"},
    {2029, PARAM_TYPE_STRING_ARRAY, false, "holding systems"},
    {2120, PARAM_TYPE_DOUBLE, true, "tool change time"},
    {2121, PARAM_TYPE_FEED, true, "machine rapid feed", -1, 10},
    {5350, PARAM_TYPE_VECTOR, false, "head position"},
    {5351, PARAM_TYPE_VECTOR, false, "head direction"},
    // Planar-type operations: their own items and the milling cut parameters they read and write.
    {21, PARAM_TYPE_INT, true, "region connection"},
    {260, PARAM_TYPE_INT, true, "island cleanup"},
    {277, PARAM_TYPE_INT, true, "pattern direction"},
    {302, PARAM_TYPE_INT, true, "traverse open passes"},
    {319, PARAM_TYPE_INT, true, "extra profile passes plus one"},
    {327, PARAM_TYPE_INT, true, "cut trace method"},
    {329, PARAM_TYPE_INT, true, "undercutting not allowed"},
    {332, PARAM_TYPE_INT, true, "follow check geometry"},
    {335, PARAM_TYPE_INT, true, "region sequencing"},
    {336, PARAM_TYPE_LENGTH, true, "global depth per cut"},
    {343, PARAM_TYPE_INT, true, "steep containment type"},
    {346, PARAM_TYPE_INT, true, "floor same as part stock"},
    {347, PARAM_TYPE_INT, true, "motion across voids"},
    {352, PARAM_TYPE_INT, true, "minimize number of engages"},
    {383, PARAM_TYPE_INT, true, "cut walls only"},
    {397, PARAM_TYPE_INT, true, "maximum cut traverse type"},
    {1825, PARAM_TYPE_INT, true, "gouge checking"},
    {3021, PARAM_TYPE_LOGICAL, true, "automatic part boundary"},
    {5705, PARAM_TYPE_INT, true, "minimum cut volume usage"},
    {5706, PARAM_TYPE_DOUBLE, true, "minimum cut volume percent"},
    {5707, PARAM_TYPE_2D, false, "actual cut volume"},
    {5708, PARAM_TYPE_INT, true, "tool minimum length usage"},
    {5709, PARAM_TYPE_LENGTH, false, "tool minimum length"},
    {5721, PARAM_TYPE_INT, true, "cut between method"},
    {5766, PARAM_TYPE_INT, true, "simplify shapes"},
    {6132, PARAM_TYPE_INT, true, "maximum cut traverse between rough regions"},
    // Cylinder and thread milling: the helix (pattern, its diameter choice and the one value that choice
    // means, the advance per turn), cleanup passes and spring passes; the overlap and start angle of the moves.
    {7229, PARAM_TYPE_INT, true, "overlap type"},
    {7230, PARAM_TYPE_DOUBLE, true, "overlap value"},
    {7231, PARAM_TYPE_DOUBLE, true, "start angle"},
    {7233, PARAM_TYPE_INT, true, "spring passes"},
    {7450, PARAM_TYPE_INT, true, "depth per revolution type"},
    {7451, PARAM_TYPE_LENGTH, true, "axial distance per turn"},
    {7452, PARAM_TYPE_INT, true, "helix diameter choice"},
    {7453, PARAM_TYPE_LENGTH, true, "helix diameter value"},
    {7454, PARAM_TYPE_INT, true, "cleanup passes"},
    // Surface contouring: the projection type, and the cut levels of blade roughing and finishing with the
    // geometry to finish.
    {1700, PARAM_TYPE_INT, false, "projection type"},
    {7111, PARAM_TYPE_INT, true, "blade cut levels depth mode"},
    {7112, PARAM_TYPE_INT, true, "blade cut levels hub extensions"},
    {7113, PARAM_TYPE_INT, true, "blade cut levels depth per cut"},
    {7114, PARAM_TYPE_LENGTH, true, "blade cut levels distance"},
    {7115, PARAM_TYPE_INT, true, "blade cut levels range depth"},
    {7116, PARAM_TYPE_INT, true, "blade cut levels number of cuts"},
    {7117, PARAM_TYPE_DOUBLE, true, "blade cut levels start percent"},
    {7118, PARAM_TYPE_DOUBLE, true, "blade cut levels end percent"},
    {7133, PARAM_TYPE_INT, false, "blade geometry to finish"},
    // The geometry page: the floor (kept by the geometry store; reported changed as an item) and the
    // feature set of the cut volumes.
    {3007, PARAM_TYPE_TAG, false, "floor"},
    {7362, PARAM_TYPE_TAG, true, "cut volume feature set"},
    // Method groups: the cut method object, the turning stocks and the turning collision display toggle.
    {4002, PARAM_TYPE_TAG, true, "cut method"},
    {502, PARAM_TYPE_LENGTH, true, "face stock"},
    {503, PARAM_TYPE_LENGTH, true, "radial stock"},
    {2504, PARAM_TYPE_INT, true, "turning collision display toggle"},
    {2505, PARAM_TYPE_LENGTH, true, "engage and retract minimum distance"},
    // Orientation groups (the MCS is 59, the tool axis 280 and 1202, the lower limit 226): the RCS and its link,
    // fixture offset, purpose and special output of the coordinate system, the clearance plane; the lathe work
    // plane, its type and the WCS mapping of a turning orientation.
    {41, PARAM_TYPE_LOGICAL, true, "link RCS to MCS"},
    {60, PARAM_TYPE_TAG, true, "reference coordinate system"},
    {62, PARAM_TYPE_INT, true, "fixture offset"},
    {66, PARAM_TYPE_INT, true, "coordinate system purpose"},
    {67, PARAM_TYPE_INT, true, "special output"},
    {220, PARAM_TYPE_INT, true, "clearance plane mode"},
    {1200, PARAM_TYPE_TAG, true, "clearance plane"},
    {63, PARAM_TYPE_TAG, true, "lathe work plane"},
    {64, PARAM_TYPE_INT, true, "lathe work plane type"},
    {80, PARAM_TYPE_LENGTH, true, "WCS offset"},
    {81, PARAM_TYPE_INT, true, "XC mapping"},
    {82, PARAM_TYPE_INT, true, "YC mapping"},
    // Area-milling and boundary drives (the pattern direction is 277, the corner items 24 and 202, the clean-up
    // status 278 and the boundary approximation 337): stepovers, steep handling, pattern centre, regions, stocks,
    // finish pass, custom start and the display flags; 3038 an item of the area-milling data.
    {334, PARAM_TYPE_LENGTH, true, "boundary drive side stock"},
    {600, PARAM_TYPE_LENGTH, true, "boundary drive finish stock"},
    {609, PARAM_TYPE_DOUBLE, true, "area milling steep angle"},
    {1712, PARAM_TYPE_INT, false, "drive number of stepovers"},
    {1715, PARAM_TYPE_2D, false, "boundary drive region tolerances"},
    {1724, PARAM_TYPE_LOGICAL, false, "drive region connect"},
    {1725, PARAM_TYPE_INT, false, "boundary drive island cleanup"},
    {1728, PARAM_TYPE_LOGICAL, false, "boundary drive finish pass"},
    {1729, PARAM_TYPE_INT, false, "boundary drive use of part"},
    {1730, PARAM_TYPE_LOGICAL, false, "drive custom start"},
    {1731, PARAM_TYPE_LOGICAL, false, "boundary drive display tool end"},
    {1732, PARAM_TYPE_LOGICAL, false, "boundary drive display tool end projection"},
    {1733, PARAM_TYPE_LOGICAL, false, "boundary drive display contact"},
    {1734, PARAM_TYPE_LOGICAL, false, "boundary drive display contact normal"},
    {1736, PARAM_TYPE_POINT, false, "drive pattern centre"},
    {1737, PARAM_TYPE_LOGICAL, false, "drive automatic pattern centre"},
    {1780, PARAM_TYPE_INT, false, "area milling steep option"},
    {3038, PARAM_TYPE_INT, false, "area milling offset direction type"},
    // Planar milling, engraving and plunge milling, and their multiple passes.
    {259, PARAM_TYPE_LENGTH, true, "vertical clearance"},
    {304, PARAM_TYPE_INT, true, "transfer method"},
    {326, PARAM_TYPE_LENGTH, true, "uncut regions overlap distance"},
    {333, PARAM_TYPE_INT, true, "self-intersecting drive"},
    {345, PARAM_TYPE_LENGTH, true, "Z-depth offset"},
    {407, PARAM_TYPE_INT, true, "depth step method"},
    {427, PARAM_TYPE_INT, true, "plunge direction"},
    {428, PARAM_TYPE_DOUBLE, true, "automatic retract angle"},
    {430, PARAM_TYPE_LENGTH, true, "maximum cut width"},
    {433, PARAM_TYPE_LENGTH, true, "step ahead"},
    {1066, PARAM_TYPE_TAG_ARRAY, true, "drive tracking point"},
    {1827, PARAM_TYPE_LOGICAL, true, "side passes"},
    {1828, PARAM_TYPE_LENGTH, true, "side passes total thickness"},
    {1829, PARAM_TYPE_INT, true, "side step method"},
    {1830, PARAM_TYPE_LENGTH, true, "side increment"},
    {1831, PARAM_TYPE_INT, true, "number of side passes"},
    {1832, PARAM_TYPE_INT, true, "multiple passes order"},
    {1833, PARAM_TYPE_LOGICAL, true, "depth passes"},
    // Z-level and VAZL milling, and the tool shape a VAZL operation reads (the diameter is item 1000).
    {350, PARAM_TYPE_INT, true, "traverse level to level"},
    {400, PARAM_TYPE_INT, true, "roll tool over edges off"},
    {1003, PARAM_TYPE_DOUBLE, true, "tool tip angle (radians)"},
    {1004, PARAM_TYPE_DOUBLE, true, "tool taper angle (radians)"},
    {1005, PARAM_TYPE_LENGTH, true, "tool lower radius"},
    {1006, PARAM_TYPE_LENGTH, true, "tool upper radius"},
    // Geometry groups: the geometry types as items (their status says which apply; the geometry itself is stored
    // by type, corvane/geomstore.hpp), the second applicability items of part, blank and check, the offsets, the
    // part material, the topology tolerances and the feature-based group's parent and feature types.
    {3000, PARAM_TYPE_TAG_ARRAY, true, "part geometry"},
    {3001, PARAM_TYPE_TAG_ARRAY, true, "blank geometry"},
    {3002, PARAM_TYPE_TAG_ARRAY, true, "check geometry"},
    {3003, PARAM_TYPE_INT, true, "part geometry applies"},
    {3004, PARAM_TYPE_INT, true, "blank geometry applies"},
    {3005, PARAM_TYPE_INT, true, "check geometry applies"},
    {3006, PARAM_TYPE_TAG_ARRAY, true, "trim geometry"},
    {3008, PARAM_TYPE_TAG_ARRAY, true, "cut area geometry"},
    {3017, PARAM_TYPE_TAG_ARRAY, true, "wall geometry"},
    {3009, PARAM_TYPE_LENGTH, true, "part offset"},
    {3014, PARAM_TYPE_LENGTH, true, "blank offset"},
    {3015, PARAM_TYPE_LENGTH, true, "check offset"},
    {3016, PARAM_TYPE_LENGTH, true, "trim offset"},
    {4000, PARAM_TYPE_TAG, true, "part material"},
    {268, PARAM_TYPE_DOUBLE, true, "topology angle tolerance"},
    {269, PARAM_TYPE_LENGTH, true, "topology distance tolerance"},
    {5225, PARAM_TYPE_TEXT, true, "geometry parent"},
    {5226, PARAM_TYPE_STRING_ARRAY, true, "feature types"},
    // Drilling geometry: the two reals of the point-to-point record, the top and bottom surfaces with their types,
    // and the arc axis.
    {855, PARAM_TYPE_LENGTH, true, "drilling real 855"},
    {854, PARAM_TYPE_LENGTH, true, "drilling real 854"},
    {856, PARAM_TYPE_TAG, true, "top surface"},
    {857, PARAM_TYPE_TAG, true, "bottom surface"},
    {3011, PARAM_TYPE_INT, true, "top surface type"},
    {3012, PARAM_TYPE_INT, true, "bottom surface type"},
    {3013, PARAM_TYPE_INT, true, "tool axis as arc axis"},
    // Multi-blade geometry: hub, shroud, blade, blade blend and the splitters' wall (7119 to 7123) and blend (7124
    // to 7128) faces as geometry types (stored by type, corvane/geomstore.hpp), and the multi-blade group's number
    // of blades and axis of rotation.
    {7097, PARAM_TYPE_TAG_ARRAY, true, "hub geometry"},
    {7098, PARAM_TYPE_TAG_ARRAY, true, "shroud geometry"},
    {7099, PARAM_TYPE_TAG_ARRAY, true, "blade geometry"},
    {7100, PARAM_TYPE_TAG_ARRAY, true, "blade blend geometry"},
    {7119, PARAM_TYPE_TAG_ARRAY, true, "splitter 1 wall geometry"},
    {7120, PARAM_TYPE_TAG_ARRAY, true, "splitter 2 wall geometry"},
    {7121, PARAM_TYPE_TAG_ARRAY, true, "splitter 3 wall geometry"},
    {7122, PARAM_TYPE_TAG_ARRAY, true, "splitter 4 wall geometry"},
    {7123, PARAM_TYPE_TAG_ARRAY, true, "splitter 5 wall geometry"},
    {7124, PARAM_TYPE_TAG_ARRAY, true, "splitter 1 blend geometry"},
    {7125, PARAM_TYPE_TAG_ARRAY, true, "splitter 2 blend geometry"},
    {7126, PARAM_TYPE_TAG_ARRAY, true, "splitter 3 blend geometry"},
    {7127, PARAM_TYPE_TAG_ARRAY, true, "splitter 4 blend geometry"},
    {7128, PARAM_TYPE_TAG_ARRAY, true, "splitter 5 blend geometry"},
    {7102, PARAM_TYPE_INT, true, "number of blades"},
    {7108, PARAM_TYPE_INT, true, "axis of rotation"},
    {7109, PARAM_TYPE_TAG, true, "axis of rotation vector"},
    {7110, PARAM_TYPE_TAG, true, "axis of rotation point"},
    // Hole making: clearances, stock, the rapid-to offset, oversize tools, the length checks, the control point
    // and the depth reference.
    {5202, PARAM_TYPE_LENGTH, true, "clearance distance"},
    {1822, PARAM_TYPE_LOGICAL, true, "allow oversize tool"},
    {1823, PARAM_TYPE_DOUBLE, true, "oversize tool percent"},
    {5216, PARAM_TYPE_INT, true, "tool control point"},
    {5223, PARAM_TYPE_INT, true, "rapid-to offset toggle"},
    {5224, PARAM_TYPE_LENGTH, true, "rapid-to offset"},
    {5228, PARAM_TYPE_LOGICAL, true, "use user-defined tool path"},
    {5220, PARAM_TYPE_LOGICAL, true, "check flute length"},
    {5221, PARAM_TYPE_LOGICAL, true, "check tool length"},
    {5230, PARAM_TYPE_LOGICAL, true, "use query"},
    {5219, PARAM_TYPE_INT, true, "model depth type"},
    {852, PARAM_TYPE_LENGTH, true, "blind hole stock"},
    {851, PARAM_TYPE_LENGTH, true, "through hole clearance"},
    // Point-to-point drilling: the object that sets the tool axis, and the projection vector.
    {3010, PARAM_TYPE_TAG, true, "tool axis object"},
    {1213, PARAM_TYPE_TAG, true, "projection vector"},
    // The multi-blade tool axis: leading-edge, splitter and trailing-edge angles (radians) and the rotation choice.
    {7129, PARAM_TYPE_DOUBLE, true, "multi-blade leading edge angle (radians)"},
    {7130, PARAM_TYPE_DOUBLE, true, "multi-blade splitter angle (radians)"},
    {7131, PARAM_TYPE_DOUBLE, true, "multi-blade trailing edge angle (radians)"},
    {7136, PARAM_TYPE_INT, true, "multi-blade tool axis rotation"},
    // Face, floor, floor-wall and feature milling, and the point rounding of face milling (the floor-wall data
    // of a face milling operation holds 7381 and 7382).
    {385, PARAM_TYPE_INT, true, "extend to part"},
    {7381, PARAM_TYPE_LOGICAL, true, "extend walls"},
    {7382, PARAM_TYPE_LENGTH, true, "wall blank thickness"},
    {5761, PARAM_TYPE_INT, true, "round point"},
    {5762, PARAM_TYPE_INT, true, "round point exponent"},
    {5214, PARAM_TYPE_LENGTH, true, "hole diameter"},
    {5215, PARAM_TYPE_LENGTH, true, "predrill hole diameter"},
    {214, PARAM_TYPE_INT, true, "automatic engage and retract type"},
    {216, PARAM_TYPE_LENGTH, true, "automatic engage radius"},
    {217, PARAM_TYPE_LENGTH, true, "automatic engage active range"},
    {257, PARAM_TYPE_LENGTH, true, "automatic retract distance"},
    {258, PARAM_TYPE_LENGTH, true, "horizontal clearance"},
    {218, PARAM_TYPE_INT, true, "automatic engage ramp method"},
    {219, PARAM_TYPE_DOUBLE, true, "automatic engage ramp angle"},
    {225, PARAM_TYPE_LENGTH, true, "automatic engage helical diameter"},
    // Tools: library link, descriptions, holder, material and the junctions of the tool part.
    {1043, PARAM_TYPE_TEXT, false, "catalogue number"},
    {1063, PARAM_TYPE_TEXT, false, "holder library reference"},
    {1064, PARAM_TYPE_TEXT, false, "holder description"},
    {1067, PARAM_TYPE_TEXT, false, "library reference"},
    {1068, PARAM_TYPE_TEXT, false, "description"},
    {1085, PARAM_TYPE_TEXT, false, "first library reference"},
    {1197, PARAM_TYPE_TAG, false, "mounting junction"},
    {1198, PARAM_TYPE_TAG, false, "tool tip junction"},
    {1199, PARAM_TYPE_INT, false, "tool tip junction tracking point"},
    {4001, PARAM_TYPE_TAG, false, "tool material"},
    // Flow cut of surface contouring, and its region containments.
    {364, PARAM_TYPE_INT, true, "contouring cleanup type"},
    {416, PARAM_TYPE_DOUBLE, true, "maximum concavity angle"},
    {418, PARAM_TYPE_INT, true, "flow cut mode"},
    {419, PARAM_TYPE_LENGTH, true, "flow cut overlap distance"},
    {420, PARAM_TYPE_INT, true, "number of offsets"},
    {422, PARAM_TYPE_INT, false, "flow cut manual assembly"},
    {423, PARAM_TYPE_INT, true, "steep cut direction"},
    {424, PARAM_TYPE_INT, true, "flow cut steep containment"},
    {435, PARAM_TYPE_TAG_ARRAY, false, "flow cut containments"},
    // Contour profile of surface contouring.
    {1787, PARAM_TYPE_TAG, false, "start cut face"},
    {1788, PARAM_TYPE_2D, false, "start cut point (u, v)"},
    {1797, PARAM_TYPE_TAG, false, "end cut face"},
    {1798, PARAM_TYPE_2D, false, "end cut point (u, v)"},
    {1826, PARAM_TYPE_LOGICAL, false, "custom end cut"},
    {1834, PARAM_TYPE_INT, true, "start extension distance type"},
    {1835, PARAM_TYPE_LENGTH, true, "start extension distance"},
    {1836, PARAM_TYPE_INT, true, "end extension distance type"},
    {1837, PARAM_TYPE_LENGTH, true, "end extension distance"},
    {1839, PARAM_TYPE_INT, true, "start extension used"},
    {1840, PARAM_TYPE_INT, true, "end extension used"},
    {3022, PARAM_TYPE_LENGTH, true, "tool position offset"},
    {3027, PARAM_TYPE_LOGICAL, true, "auxiliary floor for multiple passes"},
    {3032, PARAM_TYPE_INT, true, "start tool axis guide vector method"},
    {3033, PARAM_TYPE_INT, true, "end tool axis guide vector method"},
    // Milling tools: the shape, mounting, holder sections, coolant and tapered shank.
    {1001, PARAM_TYPE_LENGTH, true, "tool length"},
    {1002, PARAM_TYPE_LENGTH, true, "tool flute length"},
    {1012, PARAM_TYPE_LENGTH, true, "tool shank diameter"},
    {1013, PARAM_TYPE_LENGTH, true, "tool lower corner radius"},
    {1014, PARAM_TYPE_LENGTH, true, "tool upper corner radius"},
    {1049, PARAM_TYPE_LENGTH, true, "holder offset"},
    {1062, PARAM_TYPE_TAG_ARRAY, false, "holder sections"},
    {1082, PARAM_TYPE_LENGTH, true, "tool Z mount"},
    {1183, PARAM_TYPE_LOGICAL, true, "coolant through the tool"},
    {7358, PARAM_TYPE_LENGTH, true, "tapered shank diameter"},
    {7359, PARAM_TYPE_LENGTH, true, "tapered shank length"},
    {7360, PARAM_TYPE_LENGTH, true, "tapered shank taper length"},
    {7361, PARAM_TYPE_LOGICAL, true, "tapered shank used"},
    // Form mills: the segments of the profile. Step drills: the steps.
    {6000, PARAM_TYPE_INT, false, "number of profile segments"},
    {6001, PARAM_TYPE_REAL_ARRAY, false, "profile segment lengths"},
    {6002, PARAM_TYPE_REAL_ARRAY, false, "profile segment angles"},
    {6003, PARAM_TYPE_REAL_ARRAY, false, "profile segment arc radii"},
    {6004, PARAM_TYPE_REAL_ARRAY, false, "profile segment arc sweeps"},
    {1190, PARAM_TYPE_INT, false, "number of steps in use"},
    {1191, PARAM_TYPE_REAL_ARRAY, false, "step diameters"},
    {1192, PARAM_TYPE_REAL_ARRAY, false, "step lengths"},
    {1193, PARAM_TYPE_REAL_ARRAY, false, "step angles"},
    {1194, PARAM_TYPE_REAL_ARRAY, false, "step corner radii"},
    // Turning tools: insert, limits, mounting, holder, tracking point (the X and Y offsets and the registers are
    // 1035, 1036, 1040 and 1041).
    {1022, PARAM_TYPE_LENGTH, true, "insert width"},
    {1023, PARAM_TYPE_LENGTH, true, "nose width"},
    {1025, PARAM_TYPE_DOUBLE, true, "orient angle (radians)"},
    {1032, PARAM_TYPE_LENGTH, true, "maximum depth"},
    {1037, PARAM_TYPE_LENGTH, true, "nose radius"},
    {1045, PARAM_TYPE_INT, true, "insert position"},
    {1070, PARAM_TYPE_LOGICAL, true, "use turning holder"},
    {1073, PARAM_TYPE_INT, true, "holder shank type"},
    {1074, PARAM_TYPE_DOUBLE, true, "holder angle (radians)"},
    {1075, PARAM_TYPE_LENGTH, true, "holder length"},
    {1076, PARAM_TYPE_LENGTH, true, "holder width"},
    {1077, PARAM_TYPE_LENGTH, true, "holder shank width"},
    {1079, PARAM_TYPE_LENGTH, true, "holder shank line"},
    {1080, PARAM_TYPE_LENGTH, true, "X mount"},
    {1081, PARAM_TYPE_LENGTH, true, "Y mount"},
    {1084, PARAM_TYPE_INT, true, "holder lock"},
    {1100, PARAM_TYPE_DOUBLE, true, "insert left angle (radians)"},
    {1101, PARAM_TYPE_DOUBLE, true, "insert right angle (radians)"},
    {1102, PARAM_TYPE_LENGTH, true, "insert length"},
    {1103, PARAM_TYPE_INT, true, "maximum depth on"},
    {1106, PARAM_TYPE_LENGTH, true, "insert thickness"},
    {1110, PARAM_TYPE_INT, true, "insert shape"},
    {1117, PARAM_TYPE_INT, true, "tool tracking point"},
    {1118, PARAM_TYPE_LENGTH, true, "maximum tool reach"},
    {1119, PARAM_TYPE_INT, true, "maximum tool reach on"},
    {1120, PARAM_TYPE_LENGTH, true, "minimum boring diameter"},
    {1121, PARAM_TYPE_INT, true, "minimum boring diameter on"},
    {1143, PARAM_TYPE_LENGTH, true, "minimum facing diameter"},
    {1144, PARAM_TYPE_INT, true, "minimum facing diameter on"},
    {1145, PARAM_TYPE_LENGTH, true, "maximum facing diameter"},
    {1146, PARAM_TYPE_INT, true, "maximum facing diameter on"},
    // Standard turning and threading tools: the ISO insert, its holder and the thread insert's tip offset.
    {1019, PARAM_TYPE_DOUBLE, true, "insert relief angle (radians)"},
    {1021, PARAM_TYPE_LENGTH, true, "holder control width"},
    {1033, PARAM_TYPE_LENGTH, true, "thread insert tip offset"},
    {1071, PARAM_TYPE_INT, true, "holder style"},
    {1072, PARAM_TYPE_INT, true, "holder hand"},
    {1111, PARAM_TYPE_LENGTH, true, "button diameter"},
    {1112, PARAM_TYPE_DOUBLE, true, "holder control angle (radians)"},
    {1113, PARAM_TYPE_DOUBLE, true, "insert nose angle (radians)"},
    {1114, PARAM_TYPE_LENGTH, true, "insert size"},
    {1115, PARAM_TYPE_INT, true, "insert thickness type"},
    {1116, PARAM_TYPE_INT, true, "insert relief angle type"},
    {1122, PARAM_TYPE_INT, true, "insert size option"},
    // Mill, barrel and T-cutter tools: corner centres, second corner, barrel and chamfer (1004 to 1006 are with the
    // tool shape of Z-level milling above).
    {1007, PARAM_TYPE_LENGTH, true, "tool Y of the corner 1 centre"},
    {1008, PARAM_TYPE_LENGTH, true, "tool corner 2 radius"},
    {1009, PARAM_TYPE_LENGTH, true, "tool X of the corner 2 centre"},
    {1010, PARAM_TYPE_LENGTH, true, "tool Y of the corner 2 centre"},
    {1011, PARAM_TYPE_LENGTH, true, "tool barrel radius"},
    {1015, PARAM_TYPE_LENGTH, true, "tool Y of the barrel centre"},
    {7357, PARAM_TYPE_LENGTH, true, "tool chamfer length"},
    // Hole and boss geometry of feature operations: the feature set, and what the hole dialog keeps (kind code,
    // form-and-pitch source, form, user-defined form, pitch, rotation).
    {7239, PARAM_TYPE_TAG, true, "hole and boss feature set"},
    {7232, PARAM_TYPE_INT, true, "thread form and pitch source"},
    {7240, PARAM_TYPE_INT, true, "hole and boss kind code"},
    {7241, PARAM_TYPE_INT, true, "thread form"},
    {7242, PARAM_TYPE_TEXT, true, "user-defined thread form"},
    {7243, PARAM_TYPE_DOUBLE, true, "thread pitch"},
    {7244, PARAM_TYPE_INT, true, "thread rotation"},
    // Centerline drilling on a lathe, and the use-machine switch of turning operations.
    {533, PARAM_TYPE_REAL_ARRAY, true, "variable removal increments"},
    {534, PARAM_TYPE_INT_ARRAY, true, "passes of variable removal increments"},
    {603, PARAM_TYPE_INT, true, "drilling depth type"},
    {725, PARAM_TYPE_LENGTH, true, "constant removal increment"},
    {800, PARAM_TYPE_LENGTH, true, "entrance diameter"},
    {805, PARAM_TYPE_INT, true, "breakthrough"},
    {806, PARAM_TYPE_LENGTH, true, "breakthrough distance"},
    {807, PARAM_TYPE_LENGTH, true, "cross-hole distance"},
    {808, PARAM_TYPE_LENGTH, true, "cross-hole diameter"},
    {809, PARAM_TYPE_DOUBLE, true, "cross-hole angle (radians)"},
    {810, PARAM_TYPE_TAG, false, "cross-hole circle"},
    {2501, PARAM_TYPE_DOUBLE, true, "dwell"},
    {2502, PARAM_TYPE_INT, true, "dwell unit"},
    {2503, PARAM_TYPE_INT, true, "dwell on"},
    {2632, PARAM_TYPE_LENGTH, true, "drilling cycle distance"},
    {2694, PARAM_TYPE_INT, true, "use machine"},
    {2950, PARAM_TYPE_LENGTH, true, "minimum clearance"},
    {2952, PARAM_TYPE_INT, true, "drilling cycle and output option"},
    {2957, PARAM_TYPE_LENGTH, true, "engage distance"},
    {2960, PARAM_TYPE_INT, true, "spindle stop"},
    {2962, PARAM_TYPE_INT, true, "removal increment type"},
    {2963, PARAM_TYPE_LENGTH, true, "reposition distance"},
    {2965, PARAM_TYPE_INT, true, "start position"},
    {2970, PARAM_TYPE_TAG, false, "start point"},
    {2973, PARAM_TYPE_TAG, false, "drilling end point"},
    {2974, PARAM_TYPE_LENGTH, true, "drilling depth"},
    {2976, PARAM_TYPE_INT, true, "off-centre drilling"},
    {2977, PARAM_TYPE_LENGTH, true, "off-centre distance"},
    {2978, PARAM_TYPE_INT, true, "reverse direction"},
    {2980, PARAM_TYPE_INT, true, "final retract type"},
    {2981, PARAM_TYPE_LENGTH, true, "final retract distance"},
    {2986, PARAM_TYPE_LENGTH, true, "drilling step"},
    {2987, PARAM_TYPE_LENGTH, true, "drilling step modifier 1"},
    {2988, PARAM_TYPE_LENGTH, true, "drilling step modifier 2"},
    // Drill tools: point, tip, pilot, taper, pitch and offsets (angles in radians), the designation, and the items of
    // the step drill, center drill, tap and thread mill.
    {1016, PARAM_TYPE_DOUBLE, true, "drill point angle (radians)"},
    {1024, PARAM_TYPE_DOUBLE, true, "drill included angle (radians)"},
    {1176, PARAM_TYPE_LENGTH, true, "drill tip diameter"},
    {1177, PARAM_TYPE_LENGTH, true, "drill tip length"},
    {1178, PARAM_TYPE_LENGTH, true, "drill bell diameter"},
    {1179, PARAM_TYPE_DOUBLE, true, "drill bell angle (radians)"},
    {1180, PARAM_TYPE_TEXT, false, "drill designation"},
    {1181, PARAM_TYPE_LENGTH, true, "drill pilot diameter"},
    {1182, PARAM_TYPE_LENGTH, true, "drill pilot length"},
    {1184, PARAM_TYPE_LENGTH, true, "drill taper diameter distance"},
    {1185, PARAM_TYPE_LENGTH, true, "drill pitch"},
    {1195, PARAM_TYPE_LENGTH, true, "step drill shoulder distance"},
    {1186, PARAM_TYPE_INT, true, "tap thread form method"},
    {1051, PARAM_TYPE_INT, true, "tap holder type"},
    {1187, PARAM_TYPE_INT, true, "thread mill form type"},
    {1126, PARAM_TYPE_TEXT, false, "thread mill form name"},
    // Grooving tools: corner radii, side angle and the holder's insert extension (the tip angle is 1004); form
    // tools: the edge rows (radius, angle, length), the rows in use and the insert angle.
    {1130, PARAM_TYPE_LENGTH, true, "groove insert corner radius"},
    {1030, PARAM_TYPE_LENGTH, true, "groove insert left corner radius"},
    {1031, PARAM_TYPE_LENGTH, true, "groove insert right corner radius"},
    {1131, PARAM_TYPE_DOUBLE, true, "groove insert side angle (radians)"},
    {1083, PARAM_TYPE_LENGTH, true, "holder insert extension"},
    {1170, PARAM_TYPE_REAL_ARRAY, false, "form edge radii"},
    {1171, PARAM_TYPE_REAL_ARRAY, false, "form edge angles (radians)"},
    {1172, PARAM_TYPE_REAL_ARRAY, false, "form edge lengths"},
    {1174, PARAM_TYPE_INT, true, "form edges in use"},
    {1029, PARAM_TYPE_DOUBLE, true, "form insert angle (radians)"},
    // Surface-area drive: the stock on the drive surfaces.
    {54, PARAM_TYPE_LENGTH, true, "drive stock"},
    // Surface-contouring operation: the auxiliary-floor geometry, the automatic auxiliary floor and its distance,
    // the access vector and its method, and the cut-direction applicability of the drive data.
    {3020, PARAM_TYPE_TAG_ARRAY, true, "auxiliary floor geometry"},
    {3024, PARAM_TYPE_LOGICAL, true, "automatic auxiliary floor"},
    {3023, PARAM_TYPE_LENGTH, true, "automatic auxiliary floor distance"},
    {3026, PARAM_TYPE_INT, true, "access vector method"},
    {3025, PARAM_TYPE_VECTOR, true, "access vector"},
    {1721, PARAM_TYPE_INT, true, "drive cut direction"},
    // Blade drives of surface contouring: the start-closest flag, the cut start, the sides to cut and start point of
    // blade and blend finishing, the cut band and the blend's overlaps; and the items of a blade edge object
    // (pellarn/blade_edge.hpp): edge point, edge definition, back-off distance and angle (radians), extensions.
    {7088, PARAM_TYPE_LOGICAL, true, "start closest to previous retract"},
    {7090, PARAM_TYPE_INT, true, "blade cut start"},
    {7134, PARAM_TYPE_INT, true, "blade sides to cut"},
    {7135, PARAM_TYPE_INT, true, "blade start point"},
    {7137, PARAM_TYPE_LENGTH, true, "cut band distance below"},
    {7138, PARAM_TYPE_LENGTH, true, "cut band distance above"},
    {7139, PARAM_TYPE_INT, true, "cut band passes below"},
    {7140, PARAM_TYPE_INT, true, "cut band passes above"},
    {7141, PARAM_TYPE_INT, true, "cut band type"},
    {7142, PARAM_TYPE_LENGTH, true, "blend floor overlap"},
    {7143, PARAM_TYPE_LENGTH, true, "blend wall overlap"},
    {7091, PARAM_TYPE_INT, true, "blade edge point"},
    {7107, PARAM_TYPE_INT, true, "blade edge definition"},
    {7093, PARAM_TYPE_LENGTH, true, "blade edge back-off distance"},
    {7094, PARAM_TYPE_DOUBLE, true, "blade edge back-off angle (radians)"},
    {7095, PARAM_TYPE_LENGTH, true, "blade edge tangential extension"},
    {7096, PARAM_TYPE_LENGTH, true, "blade edge radial extension"},
    // Cut parameters of surface contouring: up and down cutting, tool-axis change, cleanup, multiple depths, the
    // trim tolerances and the values the contouring operation keeps in items of its own.
    {37, PARAM_TYPE_2D, true, "trim intol and outtol"},
    {297, PARAM_TYPE_INT, true, "action when gouging"},
    {360, PARAM_TYPE_INT, true, "tool axis change type"},
    {361, PARAM_TYPE_INT, true, "extend at convex corner"},
    {362, PARAM_TYPE_INT, true, "up and down cutting extend to boundary"},
    {363, PARAM_TYPE_INT, true, "lift at convex corner"},
    {365, PARAM_TYPE_INT, true, "cleanup geometry type"},
    {372, PARAM_TYPE_INT, true, "cleanup directional steep"},
    {387, PARAM_TYPE_LOGICAL, true, "global optimisation"},
    {388, PARAM_TYPE_LOGICAL, true, "apply to the last pass"},
    {389, PARAM_TYPE_LOGICAL, true, "include body surface region"},
    {403, PARAM_TYPE_INT, true, "up and down cutting option"},
    {404, PARAM_TYPE_INT, true, "up and down cutting optimise path"},
    {406, PARAM_TYPE_INT, true, "multiple depth cut"},
    {436, PARAM_TYPE_INT, true, "corner finding options"},
    {7103, PARAM_TYPE_DOUBLE, true, "tool path smoothing"},
    {7104, PARAM_TYPE_DOUBLE, true, "tool axis smoothing"},
};

// Owner of the item data, in three arrays. A lookup takes two steps: after loading, slotOf[2661]
// is 12, and items[12] and names[12] belong to item 2661. Slots are given out in the order of
// first definition, so item 9, the first row, has slot 0 and 2660, the twelfth, has slot 11. After
// each define, items and names have the same length, and each entry of slotOf is -1 or a position
// that exists in both. Nothing here locks, so a definition must not run beside lookups on another
// thread.
struct Registry {
    // Its length is the largest number defined so far plus one: 7455 with the table as it stands,
    // whose largest number is 7454. Entry 0 stays -1, because define refuses number 0. Gaps cost
    // one int each, and in return a lookup is a bounds check and a read rather than a search.
    std::vector<int> slotOf;                // by item index; -1 unknown
    // Dense, with no room kept for unused numbers. The published table holds the address of the
    // first descriptor, so an append that moves this array makes that address stale, along with
    // any reference or pointer to a descriptor that was taken earlier.
    std::vector<param_index_att_s> items;   // by slot
    // Owns the text that the name pointers in the descriptors refer to. A short string may keep
    // its characters inside the string object itself, so when this vector moves to a larger block,
    // even pointers to names that nobody changed can become invalid.
    std::vector<std::string> names;         // by slot

    // Loads the table while registry() is still making its static object. Code reached from here
    // must work on this object and must not call registry(), since entering the initialisation of
    // a function's static again is undefined behaviour. The members called from here keep to that
    // by using their own arrays directly.
    Registry() { seed(); }

    // Brings the registry to its starting state, both when it is made and on a host reset. The
    // rows go in a fixed order into empty arrays, so their slots come out the same each time, and
    // a slot number kept for a table item stays right across a reset. The slot of an item that a
    // test added does not: after a reset, the next new item takes the first slot after the
    // table's, whatever its number.
    void seed()
    {
        // All three arrays have to be emptied together. If slotOf kept its entries, define would
        // take an item for known and write to a slot that items no longer has. If only slotOf were
        // emptied, the items would get second slots behind the old ones. Starting from nothing
        // also undoes what a test overwrote in a table item, not just what it added.
        slotOf.clear();
        items.clear();
        names.clear();
        // Rows take the same path as items from tests, so the range check and the handling of
        // repeated numbers hold for the table too. Appending a row with a new number leaves the
        // slots of the rows above it alone, while a row put in between moves each later slot up by
        // one; slot numbers must therefore not be written into code as constants. Each definition
        // renews the name pointers of the items so far, so ten rows set 55 pointers in all.
        for (const Seed& s : kItems)
            define(s.index, s.type, s.canInherit, s.name, s.unitIndex, s.feedrateType);
        publish();
    }

    // The inline lookups read these.
    void publish()
    {
        // Hands out addresses and a length, not a copy. The length is that of slotOf, so it bounds
        // the item numbers and is not the count of items. The three values belong together: a new
        // address with an old length, or the reverse, would let a lookup read past the array or
        // miss the newest item.
        corvane::detail::g_items = {slotOf.data(), static_cast<int>(slotOf.size()), items.data()};
    }

    // Adds an item or overwrites one, in a fixed order: check the number, make room in slotOf,
    // find or append the slot, fill the descriptor, renew the name pointers, publish. Take 9000
    // right after loading, with n items: slotOf grows from 7455 to 9001 entries, slot n is
    // appended, slotOf[9000] becomes n and the count n + 1. A second call with 9000 finds n there,
    // appends nothing and replaces the values in the descriptor.
    void define(int index, int type, bool canInherit, const char* name, int unitIndex, int feedrateType)
    {
        // Comes before any change, so a refused number leaves the arrays as they were. Zero and
        // negative numbers are refused along with those that are too large. The lines below rely
        // on the raise not coming back here: a negative number turned into std::size_t would be a
        // huge position.
        if (index <= 0 || index >= kMaxIndex)
            ERROR_raise(kFile, __LINE__, PARAM_ERROR_UNKNOWN_ITEM, "Item index %d is out of the item range.", index);
        // Grows the array and does not shrink it: a number below the largest one leaves it alone.
        // New entries are filled with -1 and not with the default 0, because 0 is a real slot, and
        // each number in a gap would otherwise pass for item 9. On an empty registry the first
        // row, 9, makes ten entries, of which 0 to 8 are still -1 after loading.
        if (static_cast<int>(slotOf.size()) <= index)
            slotOf.resize(static_cast<std::size_t>(index) + 1, -1);
        // Tells the two cases apart: -1 means the number is new, and any other value is the slot
        // it already has. The read has to follow the resize, which makes sure that the position
        // exists.
        int slot = slotOf[static_cast<std::size_t>(index)];
        // A known number skips this block and keeps its slot, so a slot number that someone has
        // stored for it stays right: item 17 is at slot 8 after loading and is still there after
        // being defined again.
        if (slot < 0) {
            // The size before the append is the position that the new element will get, so it has
            // to be read before emplace_back. When row 55 is loaded, 14 items are present, at
            // slots 0 to 13, and it gets slot 14.
            slot = static_cast<int>(items.size());
            // One append to each array keeps them the same length; an append to one alone would
            // set later names against the wrong descriptors. Either append can move its array to a
            // new block, and for that reason the name pointers and the published addresses are
            // renewed before this function ends.
            items.emplace_back();
            names.emplace_back();
            // Recorded once both arrays have the slot, so an entry of slotOf does not point beyond
            // them, even if an append throws for lack of memory.
            slotOf[static_cast<std::size_t>(index)] = slot;
        }
        // Taken after the appends, because a reference from before them could refer to the block
        // that the vector has left. It stays good for the rest of the function, as nothing below
        // adds to items.
        param_index_att_s& att = items[static_cast<std::size_t>(slot)];
        // Copies the text, so the caller's buffer may go away after the call. The null test is
        // needed because making a std::string from a null pointer is undefined; a null name
        // becomes an empty one. Giving a known item a new name can also move the characters of
        // that string, so the pointers have to be renewed even when nothing was appended.
        names[static_cast<std::size_t>(slot)] = name ? name : "";
        // The descriptor carries its own number, so code that holds just a slot can get back to
        // the item. This and the fields below are set for new and known items alike; a
        // redefinition leaves nothing of the old description, and an item that had a unit item and
        // is defined again without one ends up with -1.
        att.index = index;
        att.type = type;
        att.can_inherit = canInherit;
        att.feed_unit_index = unitIndex;
        att.feedrate_type = feedrateType;
        // Names may have moved with the vector.
        for (std::size_t k = 0; k < items.size(); ++k)
            items[k].name = names[k].c_str();
        // Has to be the last step, when both arrays have reached their final place and the name
        // pointers are right, since lookups through the published table use the new addresses from
        // here on. For a known number neither address nor length has changed, and the same values
        // are written again.
        publish();
    }

    // Looks a number up without raising and without changing anything. Three kinds of number give
    // -1: zero or less, beyond the end of the array, and inside the array but in a gap. After
    // loading, 2661 gives 12, 8 gives -1 from its gap, and 7455 gives -1 because the last position
    // is 7454.
    int find(int index) const
    {
        // The upper test uses the present length and not kMaxIndex, because the array is just as
        // long as the largest number defined so far requires. Turning the size into int cannot
        // overflow, since define keeps it to at most 1048576.
        if (index <= 0 || index >= static_cast<int>(slotOf.size()))
            return -1;
        return slotOf[static_cast<std::size_t>(index)];
    }
};

// Makes the registry at the first call, wherever that comes from, and not when the program starts.
// The constructor has loaded and published the table before this returns, so a caller does not
// meet an empty registry. C++ makes sure that the object is made once even if several threads
// arrive together; that covers the making and not later definitions.
Registry& registry()
{
    static Registry* r = new Registry; // outlives the objects destroyed at exit
    return *r;
}

// The initialiser is there for its side effect: it registers the reload while the program's
// globals are set up, and the comma operator then supplies true, whatever HOST_on_reset gives
// back. The lambda calls registry() when a reset runs, so registering it does not load the table.
// A reset that comes before any lookup makes the registry, which loads the table, and then loads
// it a second time with the same result.
const bool g_resetHook = (HOST_on_reset([] { registry().seed(); }), true);

} // namespace

// Two addresses and a length, owning nothing: the data belong to the registry. The values are
// right from one publish until the arrays next grow or move. Before the registry is made this
// object has just its initial value, and the first call that reaches registry() fills it.
corvane::detail::ItemTables corvane::detail::g_items;

// Answers from the registry instead of the published table and raises for a number that is no
// item, so whatever it returns can be used as a slot without a test. After loading, 10 gives slot
// 1, while 8, which has no row, raises.
int corvane::detail::SlotOfUnusual(int index)
{
    // When this is the first use, the call has a side effect that outlasts it: the table is
    // published, and lookups through g_items have data from then on.
    int slot = registry().find(index); // made on first use
    // Covers a number out of range as well as one in a gap, as find makes no difference between
    // them. The message carries the number, which helps to see whether a row is missing from the
    // table or a test has not defined its item. An item defined by a test is unknown again after a
    // host reset and ends up here too.
    if (slot < 0)
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_UNKNOWN_ITEM, "Item %d is not a parameter item.", index);
    return slot;
}

// Counts items and not the span of their numbers: the slots run from 0 to this count less one,
// with no gaps. It goes through registry(), so the answer includes the table even when this is the
// first call of all. It grows when a test defines a new number, stays when a known one is defined
// again and drops back on a host reset, so code that sizes an array by it has to ask again after
// such a change.
int corvane::ItemSlotCount() { return static_cast<int>(registry().items.size()); }

// Copies out the whole descriptor, so the numbers in the caller's copy stay as they are when the
// registry changes. The name is the exception: the copy holds the registry's own pointer, which a
// later definition or a host reset can make invalid. A caller that needs the name for longer has
// to copy the text.
int PARAM_ask_att_by_index(int index, param_index_att_s* description)
{
    // The number becomes a slot first and the slot a descriptor second; the inner call has
    // finished before the outer one starts. The result is held by reference just long enough to be
    // copied below, because a later definition can move the descriptors.
    const param_index_att_s& att = corvane::ItemAtSlot(corvane::ItemSlot(index));
    // Null is allowed. The lookup above has already run by then, so a caller can pass null to have
    // the number looked up without taking the description.
    if (description)
        *description = att;
    // The same value on each normal return, so testing it says nothing about the item.
    return 0;
}

// Gives an item number, ready to be used as such in the next call, and not a slot. For 2660, find
// gives slot 11 and the descriptor there gives 2661. The answer -1 has two meanings that the
// caller cannot tell apart: a known item without a unit item, such as 17, and a number that is no
// item, such as 8. No number raises here, not even a negative one.
int PARAM_ask_feed_unit_index_of_param_index(int index)
{
    // Asks the registry and not the published table, so the answer is right even when nothing has
    // used the items before.
    int slot = registry().find(index);
    // The test has to come before the access, since -1 turned into std::size_t is the largest
    // position there is.
    return slot < 0 ? -1 : registry().items[static_cast<std::size_t>(slot)].feed_unit_index;
}

// Follows the same path as the unit query above, with the same double meaning of -1. The result is
// a type and need not be the number asked for: 2662 gives 2662, but the machine rapid feed, 2121,
// gives 10. It is no test of whether an item holds a feed value either, as 3728 is of type
// PARAM_TYPE_FEED and gives -1.
int PARAM_ask_feedrate_type_of_param_index(int index)
{
    int slot = registry().find(index);
    return slot < 0 ? -1 : registry().items[static_cast<std::size_t>(slot)].feedrate_type;
}

// Defines an item without feed links. On a number that the table already has, this changes more
// than the type and the inheritance flag: both links go to -1 and the name is replaced. After a
// call for 17, the slot is still 8, but the feed-rate type is -1 instead of 17 and the name is
// "item 17" instead of "cut feed". A test that needs the links has to pass them to
// HOST_define_feed_item.
void HOST_define_item(int index, int type, bool canInherit)
{
    // The two -1 values match the defaults of a table row that stops after its name, so the item
    // looks like such a row to the queries above.
    HOST_define_feed_item(index, type, canInherit, -1, -1);
}

// The definition lasts until the next host reset, so a test has to make it after the reset and not
// before. Numbers from 1 to 1048575 are taken; others raise from define. The unit item is not made
// along with this one: 9000 with unit item 9001 takes two calls, which may come in either order,
// as the link is kept as a plain number.
void HOST_define_feed_item(int index, int type, bool canInherit, int unitIndex, int feedrateType)
{
    // Built from the number, so two test items with different numbers also have different names,
    // and a name like this shows that a test has defined or overwritten the item.
    std::string name = "item " + std::to_string(index);
    // The pointer from c_str() is good until name is destroyed at the end of this function, which
    // is long enough, as define has copied the text by the time it returns. The table is published
    // by then too, so the item can be looked up right after this call.
    registry().define(index, type, canInherit, name.c_str(), unitIndex, feedrateType);
}

#pragma once
// What the non-cutting-move builders share: the move-type writer, the avoidance points of an operation, and the
// cutter-compensation items and tracking options of an operation, which both the planar moves and Cutcom edit.
#include "framework/CamBuilder_Export.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableToolDepBuilder;

// Writes a move type so that the object holds it as a value of its own, even one equal to the inherited value;
// nothing without an object.
MERROW_API void NCM_set_local_int(PARAM* object, int index, int value);

namespace ncm {

// The items of one avoidance point of an operation (0: the point has no such item).
struct AvoidancePointItems {
    int point;
    int status;
    int toolAxis;
    int toolAxisUsage;
};
// From, start, return and go-home, in the order their owners create, commit and check them.
inline constexpr AvoidancePointItems kAvoidancePoints[4] = {
    {1205, 27, 1215, 29}, {1203, 47, 0, 0}, {1204, 32, 0, 33}, {1206, 34, 1216, 36}};
// What an owner reports for each of them in place of the point's own failure.
inline constexpr int kAvoidancePointFailures[4] = {3875191, 3875192, 3875193, 3875194};
// An avoidance point's validation as its owner reports it: the owner's code k in place of the common 3875190, any
// other code (what the point's commit refuses) as it is.
inline int AvoidancePointCode(int code, int k) { return code == 3875190 ? kAvoidancePointFailures[k] : code; }

// The cutter-compensation values of an operation, beside the minimum move (item 232), which a value builder edits.
struct CutcomValues {
    int type = 0;               // 230: 0 none, 1 and 2 the two kinds of compensation
    double minimumAngle = 0;    // 231
    bool outputPlane = false;   // 235
    bool suppress = false;      // 386
    bool outputContact = false; // 2401
    int trackingPoint = 0;      // 2402 and 1061: 0 the contact point, k the k-th tracking point of the tool
};

// Item 230: 1 and 2 as they are, anything else 0.
int ReadCutcomType(const PARAM* operation);
// 0 unless item 2402 is 1 and the object is an operation whose tool has tracking points; then the position
// (from 1) of the operation's tracking point (item 1061) among the tool's (item 1060), 1 when it is none of them.
int ReadTrackingPoint(PARAM* object);
// 0; 3875291 for type 1 or 2 with a minimum move below zero; 3875290 for a type other than 0, 1 and 2.
int ValidateCutcom(int type, InheritableToolDepBuilder* minimumMove);
// Items 230, 232, 231, 235 and 386 (type 1 or 2; another type writes only 230 = 0), 2401, 2402 and 1061.
void WriteCutcom(PARAM* operation, const CutcomValues& values, InheritableToolDepBuilder* minimumMove);
// 580105 when the tool's tracking point WriteCutcom would store into 1061 names no object and the operation
// does not hold it already, raised with the host's text when `raise` is set; else 0.
int CutcomTrackingPointRefusal(bool raise, PARAM* operation, int trackingPoint);

// "Contact Point", then the names of the tracking points of the operation's tool: count pointers to buffers of
// 33 bytes, all in persistent memory. FreeTrackingOptions releases them, and sets the count to 0 and the list
// to null.
void AskTrackingOptions(PARAM* object, int* count, char*** names);
void FreeTrackingOptions(int* count, char*** names);

} // namespace ncm

} // namespace VORN::CamBuilder

#pragma once
// What the probe parameter groups share: how a group is bound and begins its commit, where it reads and writes its
// items, how a move's data is written, the check of a value that may not be below zero, and the operation's live
// holder that a new move's groups take their values from.
class PARAM;
class PART_part;

namespace VORN::CamBuilder {
class ProbeParamsBuilder;
class InheritableIntBuilder;
} // namespace VORN::CamBuilder

namespace VORN::CamBuilder::probe {

// The part a group over the target belongs to: the target's, or the work part without one.
PART_part* PartFor(PARAM* target);

// Where a group over the target reads: a manual move's data, or the target itself when it is no manual move (or,
// where moveWithoutData is true, a move without data). Null when there is nothing to read. *isMoveData tells which.
PARAM* ReadSource(PARAM* target, bool moveWithoutData, bool* isMoveData);

// Where a group's commit writes: a manual move's data (null for a move without), or the PARAM itself.
PARAM* WriteTarget(PARAM* param, bool* isMoveData);

// One item of a commit. On move data the core is told the value plus one first, then the value.
void WriteInt(PARAM* target, bool isMoveData, int item, int value);
void WriteReal(PARAM* target, bool isMoveData, int item, double value);

// The start of every group's InitCreate: the group belongs to the target's part (the work part's without a
// target), is bound to the target and validates at commit.
template <class Group>
void BindGroup(Group& group, PARAM* target)
{
    group.init_object(PartFor(target));
    group.SetParamObject(target);
    group.SetSkipValidationOnCommit(false);
}

// The start of every group's CommitTo: validation unless told to skip, then where the group writes (WriteTarget);
// null when there is nothing to write.
template <class Group>
PARAM* BeginCommit(Group& group, bool* isMoveData)
{
    if (!group.CanSkipValidationOnCommit())
        group.validate();
    return WriteTarget(group.GetParamObject(), isMoveData);
}

// A distance, overtravel or feedback that the control and protected groups check: below zero by more than
// 1e-10, or NaN.
bool BelowZero(double value);

// The live holder of the generic-motion operation's builder registered on its data; null for another PARAM, for
// an operation without a registered builder, or a builder without holder.
ProbeParamsBuilder* OperationHolder(PARAM* operation);
// The adjust register of that builder's tool change; 0 without one.
int OperationAdjustRegister(PARAM* operation);

} // namespace VORN::CamBuilder::probe

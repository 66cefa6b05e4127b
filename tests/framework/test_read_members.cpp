// What a builder read of its items to tell an edit from none (kept members of the read kind): after a commit the
// glue reads them again, for the builder and what it owns; an undo gives back what they held; a copy takes its
// original's.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <string>

namespace VORN::CamBuilder {

extern int ReadProbeClassId;

// A builder that reads one int item, and may own another like it; its commit writes the item only when edited.
class ReadProbe : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ReadProbe);

public:
    static constexpr int kItem = 130;
    int GetValue() const { return m_value; }
    void SetValue(int v) { merrow::glue::Store(this, m_value, v); }
    ReadProbe* GetPart() const { return m_part.get(); }
    void SetPart(ReadProbe* part) { OM::SetReferencedObject(this, m_partAttId, part); }
    int ValueRead() const { return m_valueRead; }
    void CommitToImpl() override
    {
        if (m_value != m_valueRead)
            GetParamObject()->set_int(kItem, m_value);
        if (ReadProbe* part = GetPart())
            part->CommitTo();
    }

protected:
    ReadProbe(int a, void* b) : CamCiBaseBuilder(a, b) {}
    void InitCreate(PARAM* param)
    {
        CamCiBaseBuilder::InitCreate(param);
        m_valueRead = ReadValue();
        SetValue(m_valueRead);
    }

private:
#define ReadProbe_ATTRIBUTES(A)                                                                                      \
    A(int, value)                                                                                                    \
    A(merrow::glue::OwnedRef<ReadProbe>, part, MERROW_ALLOWED("VORN::CamBuilder::ReadProbe"))
    MERROW_ATTRIBUTES(ReadProbe_ATTRIBUTES);
#define ReadProbe_KEPT(K) K(read, valueRead, ReadValue)
    MERROW_KEPT(ReadProbe_KEPT);
    int m_valueRead = 0; // the item as read at creation or after the last commit
    int ReadValue() const { return GetParamObject() ? GetParamObject()->ask_int(kItem) : m_valueRead; }
};

class ReadProbeFactory {
public:
    static ReadProbe* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ReadProbe);
MERROW_FACTORY(ReadProbe, (PARAM* param), (param));
MERROW_CLASS_SCHEMA(ReadProbe, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;

struct ReadMembers : ::testing::Test {
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    CB::ReadProbe* owner = nullptr;
    CB::ReadProbe* part = nullptr;

    void SetUp() override
    {
        op->set_int(CB::ReadProbe::kItem, 1);
        owner = CB::ReadProbeFactory::Create(op);
        part = CB::ReadProbeFactory::Create(op);
        owner->SetPart(part);
    }
    std::string Described() const
    {
        return merrow::glue::KeptText(owner) + "| " + merrow::glue::KeptText(part);
    }
};

// Edited, committed, edited back, committed: the second commit writes the edit back, the glue's commit having read
// the item again; the part it owns is read again with it, and another writer's value since is what both read.
TEST_F(ReadMembers, ACommitThatReturnedIsFollowedByTheItemsAsStored)
{
    owner->SetValue(2);
    owner->CommitTo();
    EXPECT_EQ(op->ask_int(CB::ReadProbe::kItem), 2);
    EXPECT_EQ(Described(), "m_valueRead=2 | m_valueRead=2 ");
    owner->SetValue(1);
    owner->CommitTo();
    EXPECT_EQ(op->ask_int(CB::ReadProbe::kItem), 1);

    op->set_int(CB::ReadProbe::kItem, 7);
    merrow::glue::AfterCommit(owner);
    EXPECT_EQ(Described(), "m_valueRead=7 | m_valueRead=7 ");
    // Only what it owns: a builder it does not is left alone.
    CB::ReadProbe* other = CB::ReadProbeFactory::Create(op);
    op->set_int(CB::ReadProbe::kItem, 8);
    merrow::glue::AfterCommit(owner);
    EXPECT_EQ(other->ValueRead(), 7);
    EXPECT_EQ(part->ValueRead(), 8);
    merrow::glue::AfterCommit(nullptr);
    other->destroy();
}

TEST_F(ReadMembers, AnUndoGivesBackWhatWasReadBefore)
{
    const std::string before = Described();
    const UNDO_PYX_mark_t mark = f.mark();
    op->set_int(CB::ReadProbe::kItem, 5);
    merrow::glue::AfterCommit(owner);
    ASSERT_EQ(Described(), "m_valueRead=5 | m_valueRead=5 ");
    f.undo_to(mark);
    EXPECT_EQ(Described(), before);
}

TEST_F(ReadMembers, ACopyReadsAsItsOriginalDid)
{
    op->set_int(CB::ReadProbe::kItem, 4);
    auto* copy = static_cast<CB::ReadProbe*>(OM_deep_copy_object(owner, nullptr));
    ASSERT_NE(copy->GetPart(), part);
    EXPECT_EQ(merrow::glue::KeptText(copy) + "| " + merrow::glue::KeptText(copy->GetPart()), Described());
    EXPECT_EQ(Described(), "m_valueRead=1 | m_valueRead=1 ");
    // Unedited, it writes nothing, as its original would not.
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { copy->CommitTo(); }).empty());
    copy->destroy();
}

} // namespace

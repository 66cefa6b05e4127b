#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int PreprocessGeometryBuilderClassId;

// The facet bodies of the work part, each paired with the solid it was made from (entry i of one array belongs
// to entry i of the other). Unlike most builders it changes the part at once: Create, Delete and
// RecalculateFacetBody act when called; commit() only remembers the tolerance and direction for the next builder
// of the process.
class MERROW_API PreprocessGeometryBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(PreprocessGeometryBuilder);

public:
    // Remembers the triangle tolerance and the direction's vector; returns the null tag.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;
    // The direction it made goes with it unless something holds it.
    void cascade_destroy() override;

    // A new facet body of the solid, paired with it. False, with nothing changed, for a solid already listed
    // and for one that gives no body.
    virtual bool Create(tag_t solid, double tolerance, tag_t direction);
    // Deletes the solid's facet body and the pair; false for a solid not listed.
    virtual bool Delete(tag_t solid);
    // How the solid's facet body was made: its tolerance in part units and a new direction object (the null
    // tag for none). Nothing is written for a null solid or a body of another type; a solid not listed raises
    // the index error.
    virtual void GetFacetBodyParameters(tag_t solid, double* tolerance, tag_t* direction);
    // Re-facets the solid's facet body; direction null takes the builder's own. False, nothing re-facetted, for
    // a tolerance below 1e-10 and for a body of a subtype other than 3 without a direction.
    virtual bool RecalculateFacetBody(tag_t solid, double tolerance, tag_t direction);
    virtual void CopyDisplayProperties(tag_t from, tag_t to);
    // The first index of the solid, else -1.
    virtual int GetSolidIndex(tag_t solid);
    // True for a direction whose vector is at least 1e-10 long.
    virtual bool ValidateDefaultVector(tag_t direction);

    double GetTriangleTolerance() const { return m_triangleTolerance; }
    void SetTriangleTolerance(double tolerance) { merrow::glue::Store(this, m_triangleTolerance, tolerance); }
    tag_t GetFacetBody(int index) const;
    int GetFacetBodyNum() const { return m_facetBody.size(); }
    tag_t GetSolidBody(int index) const;
    int GetSolidBodyNum() const { return m_solidBody.size(); }
    tag_t GetSelectedSolid() const { return m_selectedSolid; }
    void SetSelectedSolid(tag_t solid) { OM_set_tag(this, m_selectedSolidAttId, solid); }
    tag_t GetVectorTag() const { return m_vectorTag; }
    void SetVectorTag(tag_t direction) { OM_set_tag(this, m_vectorTagAttId, direction); }

    // The process-wide tolerance and direction back to unset: the next builder takes (0, 0, 1) and the
    // customer default again. For tests.
    static void ResetDefaults();

protected:
    PreprocessGeometryBuilder(int a, void* b) : CommitEntry(a, b) {}
    void InitCreate(PART_part* part);

private:
    virtual void InitData();
    // The new facet body of the solid's counterpart in the work part; null when there is none.
    virtual tag_t GetTopology(tag_t solid, double tolerance, tag_t direction);
    // The facet bodies of the part that are no occurrences (with all false, only those with a solid), each once,
    // in a host-heap list (null when none); returns their number.
    virtual int GetFacetBodyInPart(tag_t part, tag_t** bodies, bool all);
    // The solid's counterpart in the work part: the solid itself without a work occurrence; the null tag for a
    // solid outside the work subassembly.
    virtual tag_t PrepMapToWorkSubassy(tag_t solid);

    void SetFacetBody(int index, tag_t body);
    void SetSolidBody(int index, tag_t solid);
    void SetFacetBodyNum(int count) { merrow::glue::SetLength(this, m_facetBodyAttId, count); }
    void SetSolidBodyNum(int count) { merrow::glue::SetLength(this, m_solidBodyAttId, count); }

#define PreprocessGeometryBuilder_ATTRIBUTES(A)                                                                     \
    A(double, triangleTolerance)                                                                                    \
    A(OM::Vla<tag_t>, facetBody)                                                                                    \
    A(OM::Vla<tag_t>, solidBody)                                                                                    \
    A(tag_t, selectedSolid)                                                                                         \
    A(tag_t, vectorTag)
    MERROW_ATTRIBUTES(PreprocessGeometryBuilder_ATTRIBUTES);
#define PreprocessGeometryBuilder_KEPT(K) K(made, madeDirection)
    MERROW_KEPT(PreprocessGeometryBuilder_KEPT);

    // Not an attribute: the default direction it made when created, gone with it unless something holds it; a
    // copy owns a copy of its own.
    tag_t m_madeDirection = NULL_TAG;
};

class MERROW_API PreprocessGeometryBuilderFactory {
public:
    static PreprocessGeometryBuilder* Create(PART_part* part);
};

} // namespace VORN::CamBuilder

// Uses an installed builder library (merrow or merrow_older) as another program would: an operation on the
// stand-in host is opened through its builder, one value is changed and committed. Prints the host calls of
// the commit, the older-build setting the package gave it and the number of classes the library registered;
// exits non-zero when any step fails. A library that does not carry the classes of the edit skips it and
// says so.
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "kelmora/part.hpp"
#include "merrow_carries.hpp"

#ifndef MERROW_OLDER_BUILD
#error "the package must give MERROW_OLDER_BUILD with the library"
#endif
#define CONSUMER_EDITS (MERROW_CARRIES(OperationBuilder) && MERROW_CARRIES(InheritableDoubleBuilder))
#if CONSUMER_EDITS
#include "framework/CamBuilder_OperationBuilder.hpp"
#endif

#include <cstdio>
#include <string>
#include <string_view>

namespace CB = VORN::CamBuilder;

namespace {

int Fail(const char* what)
{
    std::fprintf(stderr, "consumer: %s\n", what);
    return 1;
}

// Classes are registered when the library is loaded, before main.
int RegisteredClasses()
{
    int count = 0;
    HOST_ClassInfo info{};
    for (int id = 1; *OM_ask_class_name(id); ++id)
        if (HOST_class_info(id, &info) && std::string_view(info.name).starts_with("VORN::CamBuilder::"))
            ++count;
    return count;
}

} // namespace

int main()
{
    std::printf("older build: %d\n", MERROW_OLDER_BUILD);
    try {
#if CONSUMER_EDITS
        OPR* o = HOST_create<OPR>("PLANAR_MILL");
        HOST_set_part_of_object(o->GetObjectTag(), CONTEXT_ask_work_part());
        o->set_real(5204, 2.0);

        CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
        if (!b)
            return Fail("no builder");
        b->GetRetDistanceBuilder()->SetValue(3.5);
        if (o->ask_real(5204) != 2.0)
            return Fail("the operation changed before the commit");

        HOST_journal_enable(true);
        tag_t committed = b->commit();
        HOST_journal_enable(false);
        std::printf("commit journal:\n");
        for (const std::string& line : HOST_journal_lines())
            std::printf("  %s\n", line.c_str());
        b->destroy();

        if (committed != o->GetObjectTag())
            return Fail("the commit returned another tag than the operation's");
        if (o->ask_real(5204) != 3.5)
            return Fail("the commit did not write the retract distance");
        if (HOST_journal_lines().empty())
            return Fail("the commit journal is empty");
#else
        std::printf("skipped: the operation edit (the library carries no operation builder)\n");
        // Uses the library all the same, so that it is loaded and registers its classes.
        if (CB::InheritableDoubleBuilderClassId == 0)
            return Fail("the value builder's class is not registered");
#endif

        int classes = RegisteredClasses();
        std::printf("registered classes: %d\n", classes);
        if (classes == 0)
            return Fail("the library registered no class");
    } catch (const VORN::ERROR::Exception& e) {
        std::fprintf(stderr, "consumer: error %d: %s\n", e.Number(), e.Message().c_str());
        return 1;
    }
    return 0;
}

#undef CONSUMER_EDITS

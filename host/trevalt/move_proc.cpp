#include "move_proc.hpp"

#include <memory>
#include <utility>

namespace {

class MoveProcPreview : public Cam::INCMove {
public:
    explicit MoveProcPreview(std::string call) : m_call(std::move(call)) {}
    const char* Describe() const override { return m_call.c_str(); }

private:
    std::string m_call;
};

struct MoveProcState {
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<MoveProcPreview>> previews;
};

MoveProcState& moveProcState()
{
    static MoveProcState state;
    return state;
}

HOST_RESET_HOOK([] { moveProcState() = MoveProcState{}; });

Cam::INCMove* moveProcRecord(std::string call)
{
    moveProcState().calls.push_back(call);
    moveProcState().previews.push_back(std::make_unique<MoveProcPreview>(std::move(call)));
    return moveProcState().previews.back().get();
}

} // namespace

Cam::INCMove* Cam::ManualMoveProcFactory::MakeUdes(tag_t events)
{
    return moveProcRecord("MakeUdes(" + std::to_string(events) + ")");
}

std::vector<std::string> HOST_move_proc_calls() { return moveProcState().calls; }

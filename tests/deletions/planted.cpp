// deletions_declared's own case (never compiled): one deletion through the glue, one in a comment and one in a
// text, which it passes, and one call of the host's deletion declared nowhere, which it must name alone.
namespace VORN::CamBuilder {

void PlantedBuilder::Drop(tag_t made)
{
    merrow::glue::DeleteOwn(this, made, merrow::glue::AnyObjectClass());
    // UPDATE_log_entity_to_delete(made);
    const char* text = "OM_delete_object(made)";
    UPDATE_log_entity_to_delete(made);
}

} // namespace VORN::CamBuilder

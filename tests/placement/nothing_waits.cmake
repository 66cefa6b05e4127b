# The list says it is complete, and every entry has its place in both libraries.
merrow_entry(framework Kept  both)
merrow_entry(framework Stray out REASON "the older release has no stray")
merrow_list_complete()

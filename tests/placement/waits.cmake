# The list says it is complete, but Stray still waits.
merrow_entry(framework Kept  both)
merrow_entry(framework Stray waiting)
merrow_list_complete()

# Kept is named twice; Stray is named.
merrow_entry(framework Kept  both)
merrow_entry(framework Stray waiting)
merrow_entry(framework Kept  waiting)

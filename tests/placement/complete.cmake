# Every file named once.
merrow_entry(framework Kept  both)
merrow_entry(framework Stray waiting)

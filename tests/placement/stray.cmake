# CamBuilder_Stray.cpp is named by no entry.
merrow_entry(framework Kept both)

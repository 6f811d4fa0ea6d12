# The source folders, lowest first. A file includes only its own folder and lower ones. Subsystem
# folders go between shell and app, in an order where none includes a later one. src/ and tests/
# add every folder of this list that has a CMakeLists.txt, so a new folder needs only its place here.
set(OVANTA_FOLDER_ORDER
    base engine analysis round layout platform graphics game shell helper play table_input
    settings strategies betting casinos stats journal drills shuffle calculators charts reports
    program app)

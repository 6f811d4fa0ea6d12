# The source folders, lowest first. A file includes only its own folder and lower ones. Later
# subsystem folders go between shell and app, in an order where none includes a later one.
set(OVANTA_FOLDER_ORDER base engine round layout platform graphics game shell play app)

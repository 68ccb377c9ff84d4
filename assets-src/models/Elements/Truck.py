"""A traffic truck, one object per part."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import unitkit  # noqa: E402

unitkit.vehicle("Truck")

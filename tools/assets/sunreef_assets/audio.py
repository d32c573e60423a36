def build_all(out_dir, work_dir, jobs=2, name_filter=None):
    return []
